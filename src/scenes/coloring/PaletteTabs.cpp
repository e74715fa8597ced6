/*
 * Builds the row of tabs that choose the palette type. Each tab's click goes straight to a method
 * of FreeModePalette, while its TypePaletteButton holds the colours and the second icon for the
 * selected look. SwitchTypePaletteManager gets the five tabs and their row, and is then handed to
 * the palette. The tabs are built in their deselected state, so something must select one
 * afterwards.
 */
#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/SwitchTypePaletteManager.h"
#include "coloring/palettes/TypePaletteButton.h"
#include "core/utils/DeviceUtils.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/PaletteParts.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kPhoneTabWidth = 260;
constexpr float kTabletTabWidth = 290;
constexpr float kTabRadius = 48;
constexpr float kTabIconSize = 64;
constexpr float kTabIconY = 26;
constexpr float kTabLabelHeight = 52;
constexpr float kTabLabelSize = 39;

TypePaletteButton& AddTab(SceneObject& row, FreeModePalette& palette, PaletteType type, const std::string& icon,
                          void (FreeModePalette::*onClick)()) {
    const std::string name(ToString(type));
    const bool isTablet = DeviceUtils::IsTablet();
    // On a phone My colors is reduced to an icon while it isn't selected. The other four tabs
    // alone take 4 * 260 = 1040 units there, whereas a tablet has room for 5 * 290 = 1450.
    const bool isFolded = type == PaletteType::MyColors && !isTablet;
    // The selected colour with alpha 0, so a blend between the two changes only the opacity.
    const Color32 unselected = Color(kLavenderPale).WithAlpha(0).ToColor32();

    SceneObject& object = AddImage(row, name + "Tab", unselected, kTabRadius).object();
    const float width = isTablet ? kTabletTabWidth : kPhoneTabWidth;
    // Only the width is asked for; the height comes from the row, which stretches its tabs across.
    LayoutOf(object).SetPreferredSize({isFolded ? kTouchTarget : width, -1});
    object.Add<Button>().onClick.Add(palette, onClick);

    // Without its label, the folded tab's icon stands in the middle.
    AddIcon(object, "Icon", icon, kSlate, isFolded ? kIconSize : kTabIconSize)
        .rect()
        .SetAnchoredY(isFolded ? 0 : kTabIconY);
    UiImage& selectedIcon = AddIcon(object, "SelectedIcon", icon, kVioletDeep, kTabIconSize);
    // Stands above the label even in the folded tab, because that tab is unfolded when this icon
    // shows.
    selectedIcon.rect().SetAnchoredY(kTabIconY);
    selectedIcon.SetRenderAlpha(0);

    Label& label = AddLabel(object, "Label", Translate("Palette/" + name), kCaption.Sized(kTabLabelSize));
    // On a phone the label has the width of the unfolded My colors tab, not the present one, so
    // the text needs no new layout when that tab opens.
    const float room = isTablet ? width : TypePaletteButton::kMyColorsPhoneWidth;
    label.rect().Place(Anchor::kBottom, {0, kSpaceXs}, {room - kSpaceS, kTabLabelHeight});
    label.SetRenderAlpha(isFolded ? 0 : 1);

    auto& tab = object.Add<TypePaletteButton>();
    tab.type = type;
    tab.icon2 = selectedIcon;
    tab.selectedButtonColor = kLavenderPale;
    tab.deselectedButtonColor = unselected;
    tab.selectedTextColor = kVioletDeep;
    tab.deselectedTextColor = kSlate;
    return tab;
}

}  // namespace

void BuildPaletteTabs(SceneObject& area, FreeModePalette& palette) {
    LinearLayout& layout = AddRow(area, "Row", DeviceUtils::IsTablet() ? 0 : kSpaceXs);
    layout.stretchesAcross = true;
    SceneObject& row = layout.object();

    auto& tabs = area.Add<SwitchTypePaletteManager>();
    tabs.content = row.rect();
    // The order of these calls is the order of the tabs in the row.
    tabs.myColorsTypeButton =
        AddTab(row, palette, PaletteType::MyColors, "favorite", &FreeModePalette::OnMyColorsPaletteClick);
    tabs.baseTypeButton = AddTab(row, palette, PaletteType::Basic, "palette", &FreeModePalette::OnBasePaletteClick);
    tabs.gradientTypeButton =
        AddTab(row, palette, PaletteType::Gradient, "gradient", &FreeModePalette::OnGradientPaletteClick);
    tabs.artTypeButton = AddTab(row, palette, PaletteType::Art, "brush", &FreeModePalette::OnArtPaletteClick);
    tabs.textureTypeButton =
        AddTab(row, palette, PaletteType::Texture, "texture", &FreeModePalette::OnTexturePaletteClick);
    palette.switchTypeManager = tabs;
}

}  // namespace Tessarune::Scenes
