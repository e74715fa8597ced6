/*
 * Keeps an image's look in chained setters and turns it into painter boxes. Paint settles the fill
 * first, then draws either the icon alone or, from back to front, the shadow, the box and the
 * outline. Fill and fit may both change the box's rectangle, and the shadow and outline follow the
 * result.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/Painter.h"

namespace Tessarune {
namespace {

const PropertyId kColorFrom = ShaderProperty("_ColorFrom");
const PropertyId kColorTo = ShaderProperty("_ColorTo");
const PropertyId kDissolveAmount = ShaderProperty("_DissolveAmount");

// With a 100 by 100 texture in a 200 by 100 box the scales are 2 and 1. Contain takes the smaller
// and centres a 100 by 100 box; Cover divides by the larger and shows the full width but only the
// middle half of the height.
void FitTexture(Box& box, UiImage::Fit fit) {
    if (fit == UiImage::Fit::Stretch) return;
    const Vec2 size = box.texture->size();
    const Vec2 scales = box.rect.size() / size;
    if (fit == UiImage::Fit::Contain) {
        box.rect = Rect::FromCenter(box.rect.center(), size * std::min(scales.x, scales.y));
    } else {
        box.uv = Rect::FromCenter({0.5f, 0.5f}, scales / std::max(scales.x, scales.y));
    }
}

}  // namespace

UiImage& UiImage::SetCornerRadius(float radius) {
    return Assign(_cornerRadius, radius);
}

UiImage& UiImage::SetRing(float thickness) {
    return Assign(_ring, thickness);
}

UiImage& UiImage::SetSoftness(float softness) {
    return Assign(_softness, softness);
}

UiImage& UiImage::SetShadow(Shadow shadow) {
    return Assign(_shadow, shadow);
}

UiImage& UiImage::SetOutline(Color color, float thickness) {
    return Assign(_outlineColor, color).Assign(_outline, thickness);
}

UiImage& UiImage::SetGradient(Color from, Color to, Direction direction) {
    return Assign(_gradientFrom, from).Assign(_gradientTo, to).Assign(_direction, direction);
}

UiImage& UiImage::SetTexture(TexturePtr texture) {
    return Assign(_texture, texture);
}

UiImage& UiImage::SetFit(Fit fit) {
    return Assign(_fit, fit);
}

UiImage& UiImage::SetIcon(std::string name) {
    if (!Changes::Assign(Changes::ui, _icon, name)) return *this;
    _iconLayout = LayoutText(_icon, FontFace::Icons);
    // A known name comes out as a single glyph; more of them are taken to mean that the font has
    // no such icon.
    if (_iconLayout.glyphs.size() > 1) Log::Warning("No icon named \"{}\"", _icon);
    return *this;
}

UiImage& UiImage::SetFillAmount(float amount) {
    return Assign(_fillAmount, Clamp01(amount));
}

UiImage& UiImage::SetFillMethod(FillMethod method) {
    return Assign(_fillMethod, method);
}

UiImage& UiImage::SetMaterial(MaterialPtr material) {
    if (material) material->_isUsedByUi = true;
    return Assign(_material, material);
}

std::array<Color, 4> UiImage::CornerColors() const {
    // A material without the property leaves the image's own colour in place, decided separately
    // for each end of the gradient.
    const auto pick = [this](PropertyId id, Color own) {
        return color() * (_material && _material->Has(id) ? _material->GetColor(id) : own);
    };
    const Color from = pick(kColorFrom, _gradientFrom);
    const Color to = pick(kColorTo, _gradientTo);
    // The corners run bottom left, bottom right, top left, top right.
    if (_direction == Direction::Down) return {to, to, from, from};
    if (_direction == Direction::Right) return {from, to, from, to};
    const Color middle = Lerp(from, to, 0.5f);
    return {middle, to, from, middle};
}

void UiImage::Paint(Painter& painter, const Rect& bounds) {
    const float fill =
        _material && _material->Has(kDissolveAmount) ? _material->GetFloat(kDissolveAmount) : _fillAmount;
    if (fill <= 0 || bounds.IsEmpty()) return;

    Box box(bounds, color(), _cornerRadius);
    if (fill < 1) {
        const Vec2 share = _fillMethod == FillMethod::Vertical ? Vec2(1, fill) : Vec2(fill, 1);
        const Rect filled = Rect::FromCorners(bounds.min(), bounds.min() + bounds.size() * share);
        // A bar's box itself gets shorter, so its right end stays round: at 0.25, a 200 wide box
        // becomes 50 wide. An icon has no box to shorten and is cropped instead.
        if (_fillMethod == FillMethod::Bar && _icon.empty()) {
            box.rect = filled;
        } else {
            box.crop = filled;
        }
    }

    if (!_icon.empty()) {
        const float size = std::min(bounds.width, bounds.height);
        painter.DrawText(_iconLayout, bounds.center() + Vec2(-size, size) / 2.0f, size, color(), box.crop);
        return;
    }

    if (_texture) {
        box.texture = _texture.get();
        // Comes after the fill, so a shortened bar fits the texture to what is left of it.
        FitTexture(box, _fit);
    }
    if (_shadow.color.a > 0) {
        // Drawn before the box, to lie under it, and faded along with the graphic's own alpha.
        const Rect below = Rect::FromCenter(box.rect.center() + _shadow.offset, box.rect.size());
        Box shadow(below, _shadow.color.WithAlpha(_shadow.color.a * color().a),
                   std::max(_cornerRadius, _shadow.blur / 2));
        shadow.softness = _shadow.blur;
        painter.DrawBox(shadow);
    }

    box.ring = _ring;
    box.softness = _softness;
    box.colors = CornerColors();
    painter.DrawBox(box);

    if (_outline > 0) {
        Box outline(box.rect, _outlineColor.WithAlpha(_outlineColor.a * color().a), _cornerRadius);
        outline.ring = _outline;
        outline.crop = box.crop;
        painter.DrawBox(outline);
    }
}

}  // namespace Tessarune
