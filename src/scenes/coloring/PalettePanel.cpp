/*
 * Assembles the bottom panel of the free mode and connects it to the managers. BuildPalettePanel
 * first loads the palettes, since the preview sheet and the strips are made from them, then builds
 * the sheet's bands from top to bottom, and last the pipette and the colour wheel. One
 * PreviewSheet is shared by strips and carousels. The loupe and the wheel dialog go on a separate
 * canvas, while the buttons that open them sit beside the strips.
 */
#include "scenes/coloring/PalettePanel.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "coloring/tools/ColorSelectorManager.h"
#include "coloring/tools/PipetteManager.h"
#include "coloring/tools/PipetteSelector.h"
#include "coloring/tools/PipetteTool.h"
#include "core/dialogs/DialogManager.h"
#include "engine/storage/Settings.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/PaletteGraphics.h"
#include "scenes/coloring/PaletteParts.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

// The bands of the sheet, from its top.
constexpr float kTabsTop = 28;
constexpr float kTabsHeight = 148;
constexpr float kStripsTop = kTabsTop + kTabsHeight + kSpaceXs;
constexpr float kStripsHeight = 150;
constexpr float kPagesTop = kStripsTop + kStripsHeight + kSpaceXs;
// Two rows of swatches, 146 units each.
constexpr float kPagesHeight = 292;
// The bands add up to 28 + 148 + 150 + 292 = 618, plus two gaps of kSpaceXs and kSpaceM at the
// bottom. A change to one band moves those below it and the panel's height.
constexpr float kSheetHeight = kPagesTop + kPagesHeight + kSpaceM;

constexpr float kToolSize = 124;
constexpr float kToolMargin = 36;
// Keeps the strips and the pipette's hint clear of the tool buttons: 36 + 124 = 160 units and a
// gap on both sides.
constexpr Insets kBesideTools = Insets::Sides(kToolMargin + kToolSize + kSpaceS);

/// Only the sheet's top is round and has a shadow. The rest is a flat box, which is much cheaper to draw.
SceneObject& AddSheet(SceneObject& panel) {
    UiRect& sheet = AddGroup(panel, "Sheet").Fill({.top = -kPaletteOverhang});
    sheet.catchesInput = true;

    constexpr Shadow kShadow{Color(0.3f, 0.18f, 0.6f, 0.16f), 64, {0, 4}};
    // The cap reaches from 64 units above the sheet, where the shadow begins, down to kRadiusSheet
    // below its top, where the flat body takes over.
    UiRect& cap = AddGroup(sheet.object(), "Cap").AlongTop(kShadow.blur + kRadiusSheet, {.top = -kShadow.blur});
    cap.object().Add<Mask>();
    UiImage& edge = AddImage(cap.object(), "Edge", kSurface, kRadiusSheet).SetShadow(kShadow);
    // Starting at the sheet's top and three radii tall, the edge has its lower round corners
    // outside the cap, whose mask cuts them off.
    edge.rect().AlongTop(3 * kRadiusSheet, {.top = kShadow.blur});
    AddImage(sheet.object(), "Body", kSurface).rect().Fill({.top = kRadiusSheet});
    return sheet.object();
}

SceneObject& AddBand(SceneObject& sheet, std::string name, float top, float height) {
    return AddGroup(sheet, std::move(name)).AlongTop(height, {.top = top}).object();
}

Button& AddToolButton(SceneObject& band, std::string name, std::string icon, Vec2 side) {
    Button& button = AddIconButton(band, std::move(name), std::move(icon), ButtonStyle::Secondary, kToolSize);
    // Offsets count rightwards, so the margin is positive on the left side and negative on the
    // right.
    button.rect().Place(side, {side == Anchor::kLeft ? kToolMargin : -kToolMargin, 0}, Vec2(kToolSize));
    return button;
}

/// While the pipette waits for a touch, its button is lit and a line over the strips says what to do.
void AddPipetteButton(SceneObject& band, FreeModePalette& palette, PipetteSelector& selector) {
    Button& button = AddToolButton(band, "Pipette", "colorize", Anchor::kLeft);
    button.onClick.Add(palette, &FreeModePalette::OnPipetteButtonClick);
    SceneObject& lit = AddImage(button.object(), "Lit", kVioletDeep, kFullyRound).object();
    // Takes the size of the button's own icon, so the white one covers it exactly. This relies on
    // AddIconButton naming its child "Icon".
    AddIcon(lit, "Icon", "colorize", kWhite, button.object().Find("Icon")->rect().width());

    SceneObject& hint = AddPanel(band, "PipetteHint").rect().Fill(kBesideTools).object();
    AddLabel(hint, "Label", Translate("Palette/PipetteHint"), kCaption.In(kVioletDeep));

    const auto show = [&lit, &hint](bool isPicking) {
        lit.SetActive(isPicking);
        hint.SetActive(isPicking);
    };
    // Sets the idle look at once, since the callback only runs when picking changes.
    show(false);
    // The callback outlives this function. It refers to objects inside the band, not to locals, so
    // it stays valid as long as they exist.
    selector.onPickingChanged.Add(band, show);
}

void AddWheelButton(SceneObject& band, Dialogs::DialogManager& dialog) {
    Button& button = AddToolButton(band, "WheelButton", "add", Anchor::kRight);
    button.onClick.Add(dialog, &Dialogs::DialogManager::PlayClick);
    button.onClick.Add(dialog, &Dialogs::DialogManager::ShowDialog);
    UiRect& ring = AddGroup(button.object(), "Ring");
    ring.object().Add<HueWheelImage>().SetCornerRadius(kFullyRound).SetRing(16);
}

}  // namespace

// The mode's uiManager, pipetteManager and selectorManager must be set before this call, and
// freeModeUi must be under a canvas whose object has a parent, as these are dereferenced here.
UiRect& BuildPalettePanel(SceneObject& freeModeUi, ColoringFreeModeManager& freeMode) {
    // The panel is 64 units shorter than the sheet, which gains them back by reaching above the
    // panel's top edge.
    UiRect& panel = AddGroup(freeModeUi, "Palette").AlongBottom(kSheetHeight - kPaletteOverhang);
    auto& palette = panel.object().Add<FreeModePalette>();
    palette.palettes = Palettes::FromSettings(GetSettings());
    palette.freeManager = freeMode;
    palette.parentPanel = panel.object();
    freeMode.uiManager->palette = palette;

    // Shared ownership keeps the previews alive for the ribbons and for the swatch template, which
    // makes swatches after this function has returned.
    const auto previews = std::make_shared<PreviewSheet>(palette.palettes.texturePalettes);
    SceneObject& sheet = AddSheet(panel.object());
    BuildPaletteTabs(AddBand(sheet, "Tabs", kTabsTop, kTabsHeight), palette);
    SceneObject& tools = AddBand(sheet, "Tools", kStripsTop, kStripsHeight);
    // A panel 2048 wide gets a band of 1680, so the tool buttons stay near the strips; one of 1440
    // is used in full.
    tools.rect().SetWidth(std::min(panel.width(), kWidestPalette));
    BuildPaletteStrips(AddGroup(tools, "Strips").Fill(kBesideTools).object(), palette, previews);
    // A carousel is shown at local y 0, so its parent's pivot must be in the middle of the band.
    BuildPaletteCarousels(AddGroup(AddBand(sheet, "Pages", kPagesTop, kPagesHeight), "Window").object(), palette,
                          previews);

    PipetteManager& pipetteManager = *freeMode.pipetteManager;
    pipetteManager.pipette = panel.object().Add<Pipette>();
    pipetteManager.pipette->freeModePalette = palette;

    // On a canvas of their own, the loupe and the dialog are over all of the scene's controls.
    SceneObject& scene = *freeModeUi.GetInParents<Canvas>()->object().parent();
    SceneObject& overlay = AddCanvas(scene, "ColorTools", Order::kSceneDialogs).object();
    pipetteManager.pipetteSelector = BuildPipetteLoupe(overlay);
    pipetteManager.pipetteSelector->pipetteManager = pipetteManager;
    // Needs the selector, whose event it listens to, and comes after the strips so that the hint
    // lies over them.
    AddPipetteButton(tools, palette, *pipetteManager.pipetteSelector);

    ColorSelectorManager& selectorManager = *freeMode.selectorManager;
    selectorManager.colorSelector = panel.object().Add<ColorSelector>();
    selectorManager.colorSelector->freeModePalette = palette;
    AddWheelButton(tools, BuildColorWheelDialog(overlay, selectorManager));
    return panel;
}

}  // namespace Tessarune::Scenes
