#pragma once

#include "core/ads/AdsConfig.h"
#include "engine/scene/Component.h"

namespace Tessarune {

/// The slot for a second ad network. No scene uses it.
class IronSourceAdsManager : public Component {
public:
    Configs::AdsConfig config;
};

}  // namespace Tessarune
