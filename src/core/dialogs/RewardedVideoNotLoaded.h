#pragma once

#include "core/dialogs/DialogManager.h"

namespace Tessarune::Dialogs {

/// Says that no rewarded video is at hand, and offers to try again. Whoever shows it sets its actions first.
/// Its right-hand button closes it by itself: bind that to OnRightButtonClickDontHideWithoutSound.
class RewardedVideoNotLoaded : public DialogManager {
public:
    Action onVideoComplete;
    Action onVideoClosed;

    void ShowDialog() override;

private:
    void Retry();
};

}  // namespace Tessarune::Dialogs
