/*
 * Fades a group in, holds it, fades it out and then deactivates its object.
 */
#include "services/screens/LinkCopiedToast.h"

namespace Tessarune {
namespace {

constexpr float kFadeSeconds = 0.25f;
constexpr float kShownSeconds = 2.5f;

}  // namespace

void LinkCopiedToast::ShowLinkCopied() {
    // Without this, an earlier toast's pending fade would hide the new one too soon.
    KillTweens(*group);
    group->object().SetActive(true);
    TweenAlpha(*group, 1, kFadeSeconds);
    TweenAlpha(*group, 0, kFadeSeconds).SetDelay(kShownSeconds).OnComplete([group = group] {
        group->object().SetActive(false);
    });
}

}  // namespace Tessarune
