#pragma once

#include "engine/scene/Component.h"
#include "platform/AdNetwork.h"

namespace Tessarune {

class Label;
class UiImage;

/// One showing of a full-screen promotion. It can be closed at any time, by its button or by Back, and then destroys
/// its object. A rewarded card counts down first, and pays as it closes if the count has run out, so that the game
/// does not move on behind it.
class AdCard : public Component {
public:
    static constexpr float kRewardSeconds = 5;

    /// These are inactive at first, and stay so on a card without a reward.
    Handle<SceneObject> countdown;
    Handle<SceneObject> collectButton;
    Handle<Label> secondsLeft;
    Handle<UiImage> progressBar;

    void Begin(Platform::FullScreenAdKind kind, Platform::FullScreenAdEvents events);
    void Close();

    void OnUpdate() override;

private:
    Routine CountDown();

    Platform::FullScreenAdEvents _events;
    bool _hasEarnedReward = false;
};

}  // namespace Tessarune
