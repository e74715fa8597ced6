#pragma once

#include "engine/ui/CanvasGroup.h"

/// The life of a short message on the screen: its group fades in, is held, and fades out by itself.
namespace Tessarune::ToastFade {

inline constexpr float kFadeSeconds = 1;

/// Ends the fades of an earlier message first, without their `onHidden`: left running, its fade-out would take this
/// one away early. This `onHidden` runs when the fade-out ends.
void Play(CanvasGroup& group, float holdSeconds, Action onHidden = {});

/// Hides the group at once; no `onHidden` runs.
void Stop(CanvasGroup& group);

}  // namespace Tessarune::ToastFade
