/*
 * Builds the part of the palette that shows pages of swatches: five snapping, horizontal
 * carousels, one per palette type, in one masked area. BuildPaletteCarousels hands them to the
 * FreeModePalette, along with template functions for pages and swatches. It calls neither
 * BuildPage nor BuildSwatch itself, so the carousels start with empty content and get their pages
 * only once the templates are used.
 */
#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/FreeModePaletteButton.h"
#include "core/carousel/HorizontalScrollSnap.h"
#include "core/carousel/InfiniteScroll.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/PaletteGraphics.h"
#include "scenes/coloring/PaletteParts.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kLongestRow = 9;
constexpr float kSwatchDiameter = 132;
constexpr float kRowHeight = 146;
constexpr float kDotDiameter = 54;
constexpr float kGlideSpeed = 14;

FreeModePaletteButton& BuildSwatch(SceneObject& object, float pitch, const MaterialPtr& material,
                                   const PreviewSheetPtr& previews) {
    // The rectangle is the touch target and varies with the pitch, while the disc stays 132
    // across. The height of 146 leaves 7 units above and below the disc.
    object.rect().Place(Anchor::kCenter, {0, 0}, {pitch, kRowHeight});
    auto& image = object.Add<SwatchImage>(kSwatchDiameter, previews);
    // The way a gradient runs across a region.
    image.SetCornerRadius(kFullyRound).SetGradient(kWhite, kWhite, UiImage::Direction::DownRight);
    object.Add<Button>().pressedScale = 0.88f;

    // White with a dark line, so that it shows on any colour.
    UiImage& dot = AddImage(object, "Dot", kWhite, kFullyRound).SetOutline(Color(kInk).WithAlpha(0.75f), 6);
    dot.rect().Place(Anchor::kCenter, {0, 0}, Vec2(kDotDiameter));
    // Scale 0 hides the dot while its object stays active, so scaling centerCircle up is enough to
    // show it.
    dot.object().SetLocalScale(0);

    auto& button = object.Add<FreeModePaletteButton>();
    button.templateMaterial = material;
    button.colorImage = image;
    button.centerCircle = dot.rect();
    return button;
}

FreeModePaletteRaw& BuildPage(SceneObject& object) {
    // A masked page that is off the screen is skipped whole when drawing.
    object.Add<Mask>();
    auto& page = object.Add<FreeModePaletteRaw>();
    // The rows split the page at half its height. In the panel's band of 292 units each row gets
    // 146, which is kRowHeight, so a change to one of these numbers needs the other.
    page.topRowPalette = AddRow(object, "Top", 0).rect().SetAnchors({0, 0.5f}, {1, 1});
    page.botRowPalette = AddRow(object, "Bottom", 0).rect().SetAnchors({0, 0}, {1, 0.5f});
    return page;
}

Common::HorizontalScrollSnap& AddCarousel(SceneObject& area, PaletteType type) {
    SceneObject& object = AddGroup(area, std::string(ToString(type))).object();
    auto& view = object.Add<ScrollView>();
    view.horizontal = true;
    view.vertical = false;
    view.content = AddGroup(object, "Content", false).SetPivot(Anchor::kLeft);

    auto& carousel = object.Add<Common::HorizontalScrollSnap>();
    carousel.UseHardSwipe = true;
    carousel.transitionSpeed = kGlideSpeed;
    // My colors keeps two real ends: its infiniteScroll stays unset, so code that reads that field
    // must allow for this.
    if (type == PaletteType::MyColors) return carousel;

    auto& endless = object.Add<Common::InfiniteScroll>();
    endless.InitByUser = true;
    // Of two pages, the other one must be on whichever side the finger uncovers.
    endless.threshold = 0;
    carousel.infiniteScroll = endless;
    return carousel;
}

}  // namespace

void BuildPaletteCarousels(SceneObject& area, FreeModePalette& palette, const PreviewSheetPtr& previews) {
    area.Add<Mask>();
    palette.myColorsPalettesScrollSnap = AddCarousel(area, PaletteType::MyColors);
    palette.basePalettesScrollSnap = AddCarousel(area, PaletteType::Basic);
    palette.gradientPalettesScrollSnap = AddCarousel(area, PaletteType::Gradient);
    palette.artPalettesScrollSnap = AddCarousel(area, PaletteType::Art);
    palette.texturePalettesScrollSnap = AddCarousel(area, PaletteType::Texture);
    palette.paletteRawParent = AddGroup(area, "NewPages").object();
    palette.palettesTouchBlocker = AddGroup(area, "Blocker");

    // A handle is captured, not a number, so the pitch follows the width that the area has when a
    // swatch is made.
    const Handle<UiRect> pageRect = area.rect();
    // The material is created once, together with the function, so the swatches built by this
    // template share it.
    palette.buttonTemplate = {
        "Swatch", [pageRect, previews, material = Material::Create()](SceneObject& object) -> FreeModePaletteButton& {
            // Nine pitches fill the width less a margin at both ends. From 1680 units upwards the
            // pitch stops growing, at a little under 1680 / 9 = 187.
            return BuildSwatch(object, (std::min(pageRect->width(), kWidestPalette) - 2 * kSpaceS) / kLongestRow,
                               material, previews);
        }};
    palette.pageTemplate = {"Page", BuildPage};
    palette.texturePageTemplate = {"Page", BuildPage};
}

}  // namespace Tessarune::Scenes
