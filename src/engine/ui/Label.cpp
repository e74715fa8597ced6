/*
 * Shapes text, shrinks it towards the room it has, and caches the outcome. Painting and the bounds
 * queries go through FitTo, which does its work again only for new room or after Invalidate,
 * through which the setters clear the caches. Layouts are measured in ems, so they are multiplied
 * by a font size to give canvas units.
 */
#include "engine/ui/Label.h"

#include "engine/render/Painter.h"

namespace Tessarune {
namespace {

constexpr float kSmallestShare = 0.6f;
constexpr float kShrinkStep = 0.95f;
// A rectangle that was sized to the text must not be found too small by a rounding error.
constexpr float kSlack = 0.5f;
// The clear space above the first line and below the last may stick out of the rectangle, in ems.
constexpr float kSpareLeading = 0.3f;

}  // namespace

Label& Label::SetText(std::string text) {
    if (text == _text) return *this;
    _text = std::move(text);
    Invalidate();
    return *this;
}

Label& Label::SetFont(FontFace face, float size) {
    _face = face;
    _fontSize = size;
    Invalidate();
    return *this;
}

Label& Label::SetAlignment(Vec2 alignment) {
    _alignment = alignment;
    Invalidate();
    return *this;
}

Label& Label::SetWraps(bool wraps) {
    _wraps = wraps;
    Invalidate();
    return *this;
}

void Label::Invalidate() {
    _fittedTo.reset();
    _naturalWidth.reset();
    _heightAtWidth.reset();
    ++Changes::ui;
}

bool Label::Fits(Vec2 size) const {
    const Vec2 needed = (_layout.size - Vec2(0, kSpareLeading)) * _fittedFontSize;
    return needed.x <= size.x + kSlack && needed.y <= size.y + kSlack;
}

void Label::FitTo(Vec2 size) {
    if (_fittedTo == size) return;
    // An earlier fit means that the unwrapped layout still holds, since its line breaks do not
    // depend on the room. Only the search for a size runs again.
    const bool hasLayout = std::exchange(_fittedTo, size).has_value();
    if (!_wraps && !hasLayout) _layout = LayoutText(_text, _face, kNoWrap, _alignment.x);

    for (_fittedFontSize = _fontSize;; _fittedFontSize *= kShrinkStep) {
        if (_wraps) _layout = LayoutText(_text, _face, (size.x + kSlack) / _fittedFontSize, _alignment.x);
        // The search ends at the last step that is not below the smallest share. From 48 that is
        // about 30.3, since one more step gives 28.7, under the limit of 28.8. That size is kept
        // even if the text still does not fit.
        if (Fits(size) || _fittedFontSize * kShrinkStep < _fontSize * kSmallestShare) return;
    }
}

Rect Label::TextBoundsIn(const Rect& bounds) {
    FitTo(bounds.size());
    const Vec2 size = _layout.size * _fittedFontSize;
    const Vec2 corner = bounds.min() + (bounds.size() - size) * _alignment;
    return Rect::FromCorners(corner, corner + size);
}

Rect Label::TextBounds() {
    return TextBoundsIn(rect().bounds());
}

bool Label::Overflows() {
    FitTo(rect().size());
    return !_text.empty() && !Fits(rect().size());
}

void Label::Paint(Painter& painter, const Rect& bounds) {
    if (_text.empty() || color().a <= 0) return;
    const Rect block = TextBoundsIn(bounds);
    painter.DrawText(_layout, {block.x, block.max().y}, _fittedFontSize, color());
}

std::optional<float> Label::PreferredSize(int axis) {
    if (axis == 0) {
        if (!_naturalWidth) _naturalWidth = LayoutText(_text, _face).size.x * _fontSize;
        return _naturalWidth;
    }
    // The slack matches the one in FitTo, so that text measured here wraps as it will when fitted
    // at full size.
    const float width = _wraps ? rect().width() + kSlack : kNoWrap;
    if (!_heightAtWidth || _heightAtWidth->x != width) {
        _heightAtWidth = Vec2(width, LayoutText(_text, _face, width / _fontSize).size.y * _fontSize);
    }
    return _heightAtWidth->y;
}

}  // namespace Tessarune
