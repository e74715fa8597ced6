#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

/// Tweens of an object's placement. Their target is the scene object, also where they take its rectangle.
namespace Tessarune {

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds);
Tween TweenPositionY(SceneObject& object, float end, float seconds);
Tween TweenLocalX(SceneObject& object, float end, float seconds);
Tween TweenLocalY(SceneObject& object, float end, float seconds);
Tween TweenScale(SceneObject& object, Vec2 end, float seconds);
Tween TweenScale(SceneObject& object, float end, float seconds);

Tween TweenAnchoredPosition(UiRect& rect, Vec2 end, float seconds);
Tween TweenAnchoredX(UiRect& rect, float end, float seconds);
Tween TweenAnchoredY(UiRect& rect, float end, float seconds);
Tween TweenSizeDelta(UiRect& rect, Vec2 end, float seconds);

inline void KillTweens(const UiRect& rect) {
    KillTweens(rect.object());
}

}  // namespace Tessarune
