#pragma once

#include "engine/base/Changes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tessarune {

/// The opacity of a whole subtree, and whether pointers can reach it. The two are independent.
class CanvasGroup : public Component {
public:
    /// While false, pointers pass through everything in the group.
    bool blocksInput = true;

    float alpha() const { return _alpha; }
    void SetAlpha(float alpha) { Changes::Assign(Changes::ui, _alpha, alpha); }

    void OnAttached() override { rect().roles.group = this; }

private:
    float _alpha = 1;
};

inline Tween TweenAlpha(CanvasGroup& group, float end, float seconds) {
    return Tween::To(
        group, [&group] { return group.alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, end, seconds);
}

}  // namespace Tessarune
