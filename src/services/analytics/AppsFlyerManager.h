#pragma once

#include <map>

#include "engine/scene/Component.h"

namespace Tessarune {

/// The slot for install attribution, which the game does not do.
class AppsFlyerManager : public Component {
public:
    static constexpr std::string_view TAG = "[Analytics] ";

    void Init() {}
    void SendEvent(const std::string& /*eventName*/, const std::map<std::string, std::string>& /*values*/) {}
};

}  // namespace Tessarune
