/*
 * Builds tweens of placement from pairs of getters and setters. Two templates do the work, one for
 * a whole value and one for a single axis, and the functions below only choose the members, the
 * axis and the target. Nothing is read here unless the duration is zero or less: Tween::To calls
 * the getter at the first step it applies, so a tween that waits starts from where the object is
 * by then.
 */
#include "engine/tween/Motion.h"

namespace Tessarune {
namespace {

// Value is deduced from the getter, the setter and `end` alike, so all three must name the same
// type. The subject is captured by reference and only the target's life is watched, so the subject
// must last as long as the target.
template <class Subject, class Value, class Result>
Tween TweenWhole(const Owner& target, Subject& subject, Value (Subject::*get)() const, Result (Subject::*set)(Value),
                 Value end, float seconds) {
    return Tween::To(
        target, [&subject, get] { return (subject.*get)(); }, [&subject, set](Value value) { (subject.*set)(value); },
        end, seconds);
}

template <class Subject, class Value, class Result>
Tween TweenAxis(const Owner& target, Subject& subject, Value (Subject::*get)() const, Result (Subject::*set)(Value),
                int axis, float end, float seconds) {
    // Reads the whole value anew at each step and replaces one component, so that tweens of X and
    // Y can run at the same time. From (3, 5), a step that sets Y to 9 writes (3, 9) and keeps
    // whatever another tween has just done to X.
    const auto setAxis = [&subject, get, set, axis](float value) {
        Value whole = (subject.*get)();
        whole[axis] = value;
        (subject.*set)(whole);
    };
    return Tween::To(
        target, [&subject, get, axis] { return (subject.*get)()[axis]; }, setAxis, end, seconds);
}

}  // namespace

Tween TweenPosition(SceneObject& object, Vec3 end, float seconds) {
    return TweenWhole(object, object, &SceneObject::position, &SceneObject::SetPosition, end, seconds);
}

Tween TweenPositionY(SceneObject& object, float end, float seconds) {
    return TweenAxis(object, object, &SceneObject::position, &SceneObject::SetPosition, 1, end, seconds);
}

Tween TweenLocalX(SceneObject& object, float end, float seconds) {
    return TweenAxis(object, object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, 0, end, seconds);
}

Tween TweenLocalY(SceneObject& object, float end, float seconds) {
    return TweenAxis(object, object, &SceneObject::localPosition, &SceneObject::SetLocalPosition, 1, end, seconds);
}

Tween TweenScale(SceneObject& object, Vec2 end, float seconds) {
    // The declared type picks the SetLocalScale that takes a Vec2; the bare name of an overloaded
    // method would leave the template nothing to deduce from.
    void (SceneObject::*setScale)(Vec2) = &SceneObject::SetLocalScale;
    return TweenWhole(object, object, &SceneObject::localScale, setScale, end, seconds);
}

Tween TweenScale(SceneObject& object, float end, float seconds) {
    return TweenScale(object, Vec2(end), seconds);
}

Tween TweenAnchoredPosition(UiRect& rect, Vec2 end, float seconds) {
    // The scene object is the target, so that KillTweens finds this tween through either the
    // object or its rectangle.
    return TweenWhole(rect.object(), rect, &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition, end, seconds);
}

Tween TweenAnchoredX(UiRect& rect, float end, float seconds) {
    return TweenAxis(rect.object(), rect, &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition, 0, end, seconds);
}

Tween TweenAnchoredY(UiRect& rect, float end, float seconds) {
    return TweenAxis(rect.object(), rect, &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition, 1, end, seconds);
}

Tween TweenSizeDelta(UiRect& rect, Vec2 end, float seconds) {
    return TweenWhole(rect.object(), rect, &UiRect::sizeDelta, &UiRect::SetSizeDelta, end, seconds);
}

}  // namespace Tessarune
