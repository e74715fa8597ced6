#pragma once

#include "engine/scene/Component.h"
#include "platform/Consent.h"

namespace Tessarune {

/// Brings the player's privacy consent up to date, once a launch, and then starts ads and analytics. A form that is
/// closed unanswered starts only the ads, as without agreement, and leaves analytics off; it asks again at the next
/// launch. It lives on the root object.
class ConsentManager : public Component {
public:
    static constexpr std::string_view TAG = "[Consent] ";

    bool wasCompleted = false;

    bool isTesting() const;
    bool resetOnLaunchApp() const;
    Platform::ConsentStatus status() const;
    bool NeedRequest() const { return !wasCompleted; }

    void UpdateConsentStatus();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    /// A failure of the consent service does not keep the game from starting; it counts as no agreement.
    void OnError(const std::string& error);
    void OnComplete();
    void InitComplete();
    /// Ads go on without personal data, since ad-locked pictures and extra posts depend on them.
    void StartAdsWithoutAnswer();

    static void DebugLog(std::string_view message) { Log::Info("{}{}", TAG, message); }

private:
    void OnFormClosed(const std::optional<std::string>& error);
};

}  // namespace Tessarune
