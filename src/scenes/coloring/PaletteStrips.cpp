/*
 * Builds the strips of page ribbons, one strip for each palette type except My colors, stacked in
 * the same place on one panel. A strip is a PagedView with a ribbon per page, and starts out
 * transparent and open to touches, so SwitchSubtypePaletteManager can bring one forward. On
 * tablets that manager stretches the strips, so several sizes here are reduced beforehand to come
 * out right afterwards. The hint for My colors lies beneath the panel.
 */
#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/SubtypePaletteCell.h"
#include "coloring/palettes/SwitchSubtypePaletteManager.h"
#include "core/layout/TabletLayout.h"
#include "core/utils/DeviceUtils.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/PaletteGraphics.h"
#include "scenes/coloring/PaletteParts.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kRibbonHeight = 92;
constexpr float kRibbonRadius = 30;
constexpr float kRibbonGap = 16;
constexpr float kNameHeight = 60;
constexpr float kNameSize = 39;
constexpr float kNameMargin = 36;
constexpr float kFadeWidth = 72;
/// With fewer cells a ring would leave one side of the strip empty, and cells would jump about in plain sight.
constexpr std::size_t kFewestCellsInRing = 6;

constexpr float kPhoneSelectedWidth = 340;
constexpr float kTabletSelectedWidth = 316;

/// A tablet stretches the strips, so their cells start out narrower there.
float SelectedWidth() {
    return DeviceUtils::IsTablet() ? kTabletSelectedWidth : kPhoneSelectedWidth;
}

/// Returns the width that it rests at.
float AddRibbon(SceneObject& content, const GradientPalette& page, const PreviewSheetPtr& previews) {
    SceneObject& holder = AddGroup(content, "Cell").object();
    UiRect& origin = AddGroup(holder, "Origin");
    SceneObject& ribbon = AddGroup(origin.object(), fmt::format("Ribbon {}", holder.SiblingIndex())).object();
    auto& cell = ribbon.Add<SubtypePaletteCell>();
    cell.isGradient = page.type == PaletteType::Gradient;
    cell.isTexture = page.type == PaletteType::Texture;

    // The cell rests narrower by what it gains when selected, so that on a phone it grows to 340
    // units.
    const float width = SelectedWidth() - cell.Growth();
    // The origin is shifted by -CenterX and the ribbon inside it by +CenterX. The two cancel, so
    // the ribbon starts in the middle of its holder while its own position is already the one the
    // cell works with.
    origin.Place(Anchor::kCenter, {-cell.CenterX(), 0}, {0, 0});
    cell.rectImage = ribbon.rect().Place(Anchor::kCenter, {cell.CenterX(), 0}, {width, kRibbonHeight});
    cell.buttonImage = ribbon.Add<Button>();
    // Lets a touch in the gap beside a ribbon, or just above or below it, still count for it.
    ribbon.rect().hitMargin = kRibbonGap;
    // Gives the square-cornered stripes the ribbon's round corners.
    ribbon.Add<Mask>(kRibbonRadius);

    AddGroup(ribbon, "Stripes").object().Add<RibbonImage>(page, previews);
    AddImage(ribbon, "Rim", Color(kInk).WithAlpha(0.1f), kRibbonRadius).SetRing(3);

    // The cell's own narrowing on a tablet leaves an eighth of the stretch, which this takes out.
    SceneObject& nameHolder = AddGroup(ribbon, "NameHolder").object();
    auto& onTablets = nameHolder.Add<Utils::TabletUtils>();
    onTablets.isChangeScale = true;
    // Undoes a remaining stretch of 9/8, as 9/8 * 8/9 = 1, so the letters keep their proportions.
    onTablets.newScaleX = 8.0f / 9;
    auto& name = AddGroup(nameHolder, "Name").object().Add<PlateLabel>();
    // With alpha 0 the name starts hidden, and PlateLabel then skips its pill as well.
    name.SetFont(FontFace::Bold, kNameSize).SetText(Translate(page.name)).SetColor(Color(kInk).WithAlpha(0));
    // The width is 340 - 2 * 36 = 268 on tablets too, since the holder's scale deals with the
    // stretch.
    name.rect().Place(Anchor::kCenter, {0, 0}, {kPhoneSelectedWidth - 2 * kNameMargin, kNameHeight});
    cell.text = name;
    return width;
}

SubtypePaletteSwitcher& AddStrip(SceneObject& panel, FreeModePalette& palette, PaletteType type,
                                 const PreviewSheetPtr& previews) {
    SceneObject& object = AddGroup(panel, fmt::format("{}Strip", ToString(type))).object();
    auto& group = object.Add<CanvasGroup>();
    // The strips overlap, so they must start out invisible and let touches through to one another.
    group.SetAlpha(0);
    group.blocksInput = false;

    const auto pages = palette.palettes.OfType(type);
    auto& view = object.Add<PagedView>();
    view.content = AddGroup(object, "Content");
    // Six pages make a ring; five stay in a row with two ends.
    view.ends = pages.size() >= kFewestCellsInRing ? PagedView::Ends::Loop : PagedView::Ends::Rewind;
    // Dividing by the stretch makes the gap 16 again once the strip is stretched.
    view.spacing = DeviceUtils::IsTablet() ? kRibbonGap / SwitchSubtypePaletteManager::kTabletStretch : kRibbonGap;
    view.glideSeconds = 0.25f;
    view.takesUprightWheel = true;
    float width = 0;
    // The pages of a strip have the same type and so the same resting width, which is why keeping
    // the last one is enough. Without pages it stays 0.
    for (const GradientPalette& page : pages) width = AddRibbon(view.content->object(), page, previews);
    view.SetPageSize({width, kRibbonHeight});

    auto& strip = object.Add<SubtypePaletteSwitcher>();
    strip.freeModePalette = palette;
    return strip;
}

void AddFade(SceneObject& panel, float side) {
    // The surface colour with alpha 0, so only the opacity changes along the fade and no other
    // tint shows.
    const Color clear = Color(kSurface).WithAlpha(0);
    UiImage& fade = AddImage(panel, "Fade");
    fade.SetGradient(side == 0 ? kSurface : clear, side == 0 ? clear : kSurface, UiImage::Direction::Right);
    // Both horizontal anchors and the pivot are at the same side, so the fade is 72 wide, lies
    // inside that edge and takes the panel's full height.
    fade.rect().SetAnchors({side, 0}, {side, 1}).SetPivot({side, 0.5f}).SetSizeDelta({kFadeWidth, 0});
}

}  // namespace

void BuildPaletteStrips(SceneObject& area, FreeModePalette& palette, const PreviewSheetPtr& previews) {
    // The panel covers the hint, until it fades away for My colors.
    AddLabel(area, "Hint", Translate("Palette/MyColorsHint"), kBody.Sized(kCaption.size))
        .rect()
        .Fill(Insets::Sides(kSpaceS));

    SceneObject& panel = AddImage(area, "Panel", kSurface).object();
    if (DeviceUtils::IsTablet()) {
        // Makes the panel narrower by the factor that it is stretched by later. A stretch of 1.25,
        // for example, would give half = 0.4 and anchors at 0.1 and 0.9: 80% of the area, which
        // grows back to 100%.
        const float half = 0.5f / SwitchSubtypePaletteManager::kTabletStretch;
        panel.rect().SetAnchors({0.5f - half, 0}, {0.5f + half, 1});
    }
    panel.Add<Mask>();

    auto& strips = panel.Add<SwitchSubtypePaletteManager>();
    strips.freeModePalette = palette;
    strips.canvasGroup = panel.Add<CanvasGroup>();
    strips.baseSwitcher = AddStrip(panel, palette, PaletteType::Basic, previews);
    strips.gradientSwitcher = AddStrip(panel, palette, PaletteType::Gradient, previews);
    strips.artSwitcher = AddStrip(panel, palette, PaletteType::Art, previews);
    strips.textureSwitcher = AddStrip(panel, palette, PaletteType::Texture, previews);
    // The fades are added after the strips so that they lie over the ribbons' ends.
    AddFade(panel, 0);
    AddFade(panel, 1);

    palette.switchSubtypeManager = strips;
    // Belongs to the area, not the panel, so it neither narrows nor fades with it.
    palette.subtypesTouchBlocker = AddGroup(area, "Blocker");
}

}  // namespace Tessarune::Scenes
