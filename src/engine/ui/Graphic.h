#pragma once

#include <optional>

#include "engine/base/Changes.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tessarune {

class Painter;

/// What a UI object draws, beneath its children. An object has at most one.
class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { Changes::Assign(Changes::ui, _color, color); }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A second opacity that multiplies the colour's, so that two fades can run without knowing of each other.
    float renderAlpha() const { return _renderAlpha; }
    void SetRenderAlpha(float alpha) { Changes::Assign(Changes::ui, _renderAlpha, alpha); }

    /// Off at first. It does not depend on opacity.
    void SetCatchesInput(bool catches) { rect().catchesInput = catches; }

    /// In the object's local units.
    virtual void Paint(Painter& painter, const Rect& bounds) = 0;

    /// The size that its content asks of a layout, if it has any. Axis 0 is x; heights are for the present width.
    virtual std::optional<float> PreferredSize(int /*axis*/) { return std::nullopt; }

    void OnAttached() override { rect().roles.graphic = this; }

private:
    Color _color = kWhite;
    float _renderAlpha = 1;
};

Tween TweenColor(Graphic& graphic, Color end, float seconds);
Tween TweenAlpha(Graphic& graphic, float end, float seconds);
Tween TweenRenderAlpha(Graphic& graphic, float end, float seconds);

}  // namespace Tessarune
