#pragma once

#include "engine/scene/Component.h"

namespace Tessarune {

class AppsFlyerManager;
class FirebaseManager;

/// What the game tells analytics: that a picture was opened. Consent starts it. It lives on the root object.
class AnalyticsManager : public Component {
public:
    static constexpr std::string_view TAG = "[Analytics] ";

    /// May be empty.
    Handle<FirebaseManager> firebase;
    Handle<AppsFlyerManager> appsflyer;

    void Init();
    void LogOnPicOpen(int categoryId, std::string_view pictureName);
    void LogOnPicOpen(std::string_view categoryId, std::string_view pictureName);
};

}  // namespace Tessarune
