#pragma once

#include "engine/render/Renderable.h"

namespace Tessarune {

/// An image in the world, centred on its object; or a soft shadow. With neither it draws nothing.
class SpriteRenderer : public Renderable {
public:
    const TexturePtr& texture() const { return _texture; }
    void SetTexture(TexturePtr texture);

    /// Draws a box of this colour whose edge fades out over `softness` world units, inside the size. Only that
    /// edge is drawn: the middle is hidden by whatever casts the shadow.
    void SetShadow(Color color, float softness);

    /// World units.
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);

    /// Multiplies what is drawn.
    Color color() const { return _color; }
    void SetColor(Color color);

    void Paint(Painter& painter) override;

private:
    TexturePtr _texture;
    Color _shadowColor = kClear;
    float _shadowSoftness = 0;
    Vec2 _size{1, 1};
    Color _color = kWhite;
};

}  // namespace Tessarune
