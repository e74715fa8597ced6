/*
 * Paints the palette's swatches, page ribbons, name pills and hue wheel, mostly as boxes worked
 * out afresh from the bounds on each call. Texture fills are not drawn from their own textures but
 * through the shared PreviewSheet, which sets up a box before the painter gets it. Only the hue
 * wheel is computed pixel by pixel, once per object, and then kept as its texture.
 */
#include "scenes/coloring/PaletteGraphics.h"

#include "engine/render/Painter.h"
#include "scenes/Theme.h"

namespace Tessarune::Scenes {
namespace {

constexpr Color kRim = Color(Theme::kInk).WithAlpha(0.14f);
constexpr float kRimWidth = 3;
constexpr int kColorStripes = 6;
constexpr int kWideStripes = 5;
constexpr float kPlatePadding = 22;
constexpr int kWheelPixels = 256;

Image DrawHueWheel() {
    Image image(kWheelPixels, kWheelPixels);
    for (int row = 0; row < kWheelPixels; ++row) {
        for (int column = 0; column < kWheelPixels; ++column) {
            // Takes the middle of the pixel and maps it to -1..1, with y pointing up although rows
            // count downwards. Column 0 gives 0.5 / 128 - 1 = -0.996 and column 255 gives 0.996.
            const Vec2 place = (Vec2(column, kWheelPixels - 1 - row) + 0.5f) / (kWheelPixels / 2.0f) - 1.0f;
            // The angle divided by a full turn lies in -0.5..0.5, and fract wraps the negative
            // half: straight down is -0.25 and becomes 0.75.
            const float hue = glm::fract(std::atan2(place.y, place.x) / (2 * kPi));
            // Corners lie up to 1.41 from the centre, so without the clamp their saturation would
            // exceed 1.
            image.At(column, row) = Color::FromHsv(hue, Clamp01(glm::length(place)), 1).ToColor32();
        }
    }
    return image;
}

}  // namespace

void SwatchImage::Paint(Painter& painter, const Rect& bounds) {
    const Rect disc = Rect::FromCenter(bounds.center(), Vec2(_diameter));
    const bool isOnSheet = _sheet && texture();
    // The box is taken by value, so the sheet can alter it without touching the caller's.
    const auto draw = [&](Box box, const Texture* preview = nullptr) {
        if (isOnSheet) _sheet->Show(box, preview);
        painter.DrawBox(box);
    };
    if (isOnSheet) {
        draw(Box(disc, color(), kFullyRound), texture().get());
    } else {
        UiImage::Paint(painter, disc);
    }

    Box rim(disc, kRim, kFullyRound);
    rim.ring = kRimWidth;
    draw(rim);

    // The gloss is a bright arc under the upper edge, so the middle shows the true colour.
    Box gloss(disc.Grown(-_diameter * 0.075f), kClear, kFullyRound);
    // The gloss scales with the disc. At a diameter of 132 it is inset by 9.9, about 7.9 wide and
    // softened over about 4.
    gloss.ring = _diameter * 0.06f;
    gloss.softness = _diameter * 0.03f;
    gloss.colors = {kClear, kClear, Color(1, 1, 1, 0.85f), kClear};
    draw(gloss);
}

RibbonImage::RibbonImage(const Coloring::GradientPalette& page, PreviewSheetPtr sheet) : _sheet(std::move(sheet)) {
    const bool isWide = page.type == Coloring::PaletteType::Gradient || page.type == Coloring::PaletteType::Texture;
    const std::size_t count = std::min<std::size_t>(isWide ? kWideStripes : kColorStripes, page.colors.size());
    // Picks fills at even steps through the page: 18 colours in 6 stripes give indices 0, 3, 6, 9,
    // 12 and 15. An empty page makes count 0, and the loop never divides by it.
    for (std::size_t i = 0; i < count; ++i) _stripes.push_back(page.colors[i * page.colors.size() / count]);
}

void RibbonImage::Paint(Painter& painter, const Rect& bounds) {
    const Vec2 size(bounds.width / static_cast<float>(_stripes.size()), bounds.height);
    Vec2 corner = bounds.min();
    for (const Coloring::GradientColor& fill : _stripes) {
        Box stripe(Rect::FromCorners(corner, corner + size), kWhite);
        stripe.colors = {fill.secondColor, fill.secondColor, fill.firstColor, fill.firstColor};
        // Shows the middle part of a square preview in the stripe's own proportions, so it isn't
        // squashed: 46 by 92 units show half the width and the full height.
        stripe.uv = Rect::FromCenter({0.5f, 0.5f}, size / std::max(size.x, size.y));
        if (fill.isTexture()) _sheet->Show(stripe, fill.texturePreview.get());
        painter.DrawBox(stripe);
        corner.x += size.x;
    }
}

void PlateLabel::Paint(Painter& painter, const Rect& bounds) {
    if (color().a <= 0) return;
    // The pill follows the text, not the label's rectangle: text 200 wide gets a pill of 244.
    const Rect plate = Rect::FromCenter(bounds.center(), {TextBounds().width + 2 * kPlatePadding, bounds.height});
    painter.DrawBox(Box(plate, Color(Theme::kSurface).WithAlpha(color().a), kFullyRound));
    Label::Paint(painter, bounds);
}

void HueWheelImage::Paint(Painter& painter, const Rect& bounds) {
    if (!texture()) SetTexture(Texture::FromImage(DrawHueWheel()));
    UiImage::Paint(painter, bounds);
}

}  // namespace Tessarune::Scenes
