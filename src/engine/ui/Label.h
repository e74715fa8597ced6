#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Tessarune {

/// Text in its rectangle. Text that does not fit is set smaller, down to 60 % of its size, so that a long
/// translation is not cut off.
class Label : public Graphic {
public:
    const std::string& text() const { return _text; }
    Label& SetText(std::string text);

    /// The size is in canvas units.
    Label& SetFont(FontFace face, float size);
    /// One of the Anchor points; centred at first.
    Label& SetAlignment(Vec2 alignment);
    /// Off at first: lines then break only at "\n".
    Label& SetWraps(bool wraps);

    /// Where the text stands in the rectangle, in local units.
    Rect TextBounds();
    /// True when even the smallest size does not fit.
    bool Overflows();

    void Paint(Painter& painter, const Rect& bounds) override;
    std::optional<float> PreferredSize(int axis) override;

private:
    void Invalidate();
    void FitTo(Vec2 size);
    bool Fits(Vec2 size) const;
    Rect TextBoundsIn(const Rect& bounds);

    std::string _text;
    FontFace _face = FontFace::Regular;
    float _fontSize = 48;
    Vec2 _alignment = Anchor::kCenter;
    bool _wraps = false;

    // Shaping is slow, so its results are kept until the text or the room changes.
    TextLayout _layout;
    float _fittedFontSize = 0;
    std::optional<Vec2> _fittedTo;
    std::optional<float> _naturalWidth;
    std::optional<Vec2> _heightAtWidth;
};

}  // namespace Tessarune
