/*
 * Lays the text out once, when it is set, and scales that layout to the box at each painting, so a
 * new size needs no new layout.
 */
#include "engine/render/WorldLabel.h"

#include "engine/base/Changes.h"
#include "engine/render/Painter.h"

namespace Tessarune {

void WorldLabel::SetText(std::string text, FontFace face) {
    _text = std::move(text);
    _layout = LayoutText(_text, face);
    ++Changes::world;
}

void WorldLabel::SetSize(Vec2 size) {
    Changes::Assign(Changes::world, _size, size);
}

void WorldLabel::SetColor(Color color) {
    Changes::Assign(Changes::world, _color, color);
}

void WorldLabel::Collect(DrawList& list, const Affine& transform, float z) {
    // Besides skipping labels out of view, this keeps text without glyphs from Paint, which
    // divides by the layout's width.
    if (_layout.glyphs.empty() || !transform.Apply(Rect::FromCenter({0, 0}, _size)).Overlaps(list.view)) return;
    Renderable::Collect(list, transform, z);
}

void WorldLabel::Paint(Painter& painter) {
    // A layout 4 wide in a box of 2 by 1 gets min(2 / 4, 1) = 0.5.
    const float fontSize = std::min(_size.x / _layout.size.x, _size.y);
    painter.DrawText(_layout, Vec2(-0.5f, 0.5f) * _layout.size * fontSize, fontSize, _color);
}

}  // namespace Tessarune
