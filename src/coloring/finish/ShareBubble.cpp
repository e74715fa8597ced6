/*
 * Pops the share bubble and its buttons up in turn, and shrinks or drops it again; _isShown
 * changes as soon as either starts, so repeated calls do nothing.
 */
#include "coloring/finish/ShareBubble.h"

#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kGrowSeconds = 0.25f;
constexpr float kShrinkSeconds = 0.15f;
constexpr float kButtonGrowSeconds = 0.1f;
constexpr float kFirstButtonDelay = 0.15f;
constexpr float kDelayBetweenButtons = 0.05f;

Tween PopUp(SceneObject& object, float seconds) {
    // Also stops a shrink that Hide left running, whose completion would switch the reopened
    // bubble off.
    KillTweens(object);
    object.SetLocalScale(0);
    return TweenScale(object, 1.0f, seconds).SetEase(Ease::OutBack);
}

}  // namespace

void ShareBubble::Show() {
    if (std::exchange(_isShown, true)) return;
    pivot->object().SetPosition(shareButton->object().position());
    object().SetActive(true);

    PopUp(bubble->object(), kGrowSeconds);
    float delay = kFirstButtonDelay;
    for (const Handle<UiRect>& button : buttons) {
        // The delays run 0.15, 0.2, 0.25 seconds, so the third button starts as the bubble reaches
        // full size.
        PopUp(button->object(), kButtonGrowSeconds).SetDelay(delay);
        delay += kDelayBetweenButtons;
    }
}

void ShareBubble::Hide(bool force) {
    if (!std::exchange(_isShown, false)) return;
    if (force) return object().SetActive(false);
    KillTweens(*bubble);
    TweenScale(bubble->object(), 0.0f, kShrinkSeconds).OnComplete(Bind([this] { object().SetActive(false); }));
}

}  // namespace Tessarune::Coloring
