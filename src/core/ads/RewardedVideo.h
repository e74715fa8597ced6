#pragma once

#include "core/ads/AdsManager.h"

/// The one way to show a rewarded video: behind the transition cover with its ad notice.
namespace Tessarune::RewardedVideo {

/// Exactly one runs; any may be empty.
struct Outcomes {
    Action onComplete;
    Action onClosed;
    Action onNotLoaded;
};

/// With no video at hand, `onNotLoaded` runs at once. Otherwise the cover comes up, and it is removed after the
/// outcome, unless a picture was unlocked: the scene change that follows needs it.
/// The type is noted either way, so that a retry dialog asks for the same reward.
void Show(RewardedAdType type, Outcomes outcomes, std::string place = {});

RewardedAdType LastType();

}  // namespace Tessarune::RewardedVideo
