#include "engine/render/SpriteRenderer.h"

#include "engine/base/Changes.h"
#include "engine/render/Painter.h"

namespace Tessarune {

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
        Box shadow(bounds.Grown(-_shadowSoftness / 2), _shadowColor * _color, _shadowSoftness / 2);
        shadow.softness = _shadowSoftness;
        painter.DrawBox(shadow);
    }
}

}  // namespace Tessarune
