/*
 * Draws the texture over the object's size or, without one, the soft rim of a shadow, using boxes
 * centred on the object's origin. The setters store values and report them to Changes::world;
 * Paint reads them at the next drawing.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/base/Changes.h"
#include "engine/render/Painter.h"

namespace Tessarune {
namespace {

// The first two strips take the full width and the side ones only the inner height, so no corner
// is covered twice, which would darken a translucent shadow.
std::array<Rect, 4> BandsAround(const Rect& inner, const Rect& outer) {
    return {Rect::FromCorners(outer.min(), {outer.max().x, inner.y}),
            Rect::FromCorners({outer.x, inner.max().y}, outer.max()),
            Rect::FromCorners({outer.x, inner.y}, {inner.x, inner.max().y}),
            Rect::FromCorners({inner.max().x, inner.y}, {outer.max().x, inner.max().y})};
}

}  // namespace

void SpriteRenderer::SetTexture(TexturePtr texture) {
    Changes::Assign(Changes::world, _texture, texture);
}

void SpriteRenderer::SetShadow(Color color, float softness) {
    Changes::Assign(Changes::world, _shadowColor, color);
    Changes::Assign(Changes::world, _shadowSoftness, softness);
}

void SpriteRenderer::SetSize(Vec2 size) {
    Changes::Assign(Changes::world, _size, size);
}

void SpriteRenderer::SetColor(Color color) {
    Changes::Assign(Changes::world, _color, color);
}

void SpriteRenderer::Paint(Painter& painter) {
    const Rect bounds = Rect::FromCenter({0, 0}, _size);
    if (_texture) {
        Box image(bounds, _color);
        image.texture = _texture.get();
        painter.DrawBox(image);
    } else {
        // The fade straddles the box's edge, so the box shrinks by half of it. With size 2 and
        // softness 0.4 the edge lies at 0.8, and the fade runs from 0.6, where `hidden` ends, to
        // 1.
        Box shadow(bounds.Grown(-_shadowSoftness / 2), _shadowColor * _color, _shadowSoftness / 2);
        shadow.softness = _shadowSoftness;
        const Rect hidden = bounds.Grown(-_shadowSoftness);
        for (const Rect& band : BandsAround(hidden, bounds)) {
            shadow.crop = band;
            painter.DrawBox(shadow);
        }
    }
}

}  // namespace Tessarune
