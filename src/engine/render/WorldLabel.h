#pragma once

#include "engine/render/Renderable.h"
#include "engine/text/TextLayout.h"

namespace Tessarune {

/// One line of text in the world, centred on its object and as large as fits its box. Sharp at every zoom.
class WorldLabel : public Renderable {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string text, FontFace face = FontFace::Bold);

    /// World units.
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);

    Color color() const { return _color; }
    void SetColor(Color color);

    void Collect(DrawList& list, const Affine& transform, float z) override;
    void Paint(Painter& painter) override;

private:
    std::string _text;
    TextLayout _layout;
    Vec2 _size{1, 1};
    Color _color = kBlack;
};

}  // namespace Tessarune
