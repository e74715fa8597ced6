/*
 * Chains a fade-out to the completion of a fade-in, so killing the group's tweens at either stage
 * ends the whole message.
 */
#include "engine/ui/ToastFade.h"

namespace Tessarune::ToastFade {

void Play(CanvasGroup& group, float holdSeconds, Action onHidden) {
    KillTweens(group);
    TweenAlpha(group, 1, kFadeSeconds).OnComplete([&group, holdSeconds, onHidden = std::move(onHidden)] {
        TweenAlpha(group, 0, kFadeSeconds).SetDelay(holdSeconds).OnComplete(onHidden);
    });
}

void Stop(CanvasGroup& group) {
    KillTweens(group);
    group.SetAlpha(0);
}

}  // namespace Tessarune::ToastFade
