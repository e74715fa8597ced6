/*
 * Builds the sheet of next pictures inside the finish screen's bottom panel: a header that toggles
 * it, a grid for the tiles and a button to the menu. All sizes are worked out once, from the
 * canvas, the screen's insets and the column count, so that the sheet fits without scrolling. The
 * layout's bottomPanel and freeModePanel must be set beforehand. The grid stays empty here; the
 * finish manager receives a template from which tiles can be made.
 */
#include "scenes/coloring/NextPicturesSheet.h"

#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/FinishScreenBottomPanel.h"
#include "coloring/finish/FinishScreenItemManager.h"
#include "coloring/finish/NextPicturesPanel.h"
#include "core/utils/DeviceUtils.h"
#include "engine/base/Screen.h"
#include "scenes/Widgets.h"
#include "scenes/menu/PictureCell.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

// Used only to work out sizes. The grid is told its columns but not its rows, so more tiles than
// three rows hold would outgrow the height reserved for them.
constexpr int kRows = 3;
constexpr int kPhoneColumns = 2;
constexpr float kGap = kSpaceM;
constexpr float kHeaderHeight = 150;
constexpr float kTitleDrop = kSpaceM;
constexpr float kTitleHeight = 72;
constexpr float kMenuButtonHeight = 140;
/// Below the tiles: the way to the menu, and room for a banner.
constexpr float kFootHeight = kGap + kMenuButtonHeight + kSpaceS + 180;
/// A sheet that would end within the finish screen's title covers it altogether.
constexpr float kTitleRoom = 290;
constexpr float kRim = 4;
constexpr float kMat = 16;
/// Cuts off the hairline along a picture's own edge.
constexpr float kTrim = 5;

// Whatever hangs under the mask is clipped to the rounded inner corners, while the ad badge is
// added to the tile itself and may reach over the rim.
FinishScreenItemManager& BuildTile(SceneObject& object) {
    auto& tile = object.Add<FinishScreenItemManager>();
    object.Add<UiImage>().SetCornerRadius(kRadiusCard).SetShadow(kCardShadow);
    SceneObject& mask = AddGroup(object, "Mask").Fill(Insets::All(kMat)).object();
    mask.Add<Mask>(kRadiusCard - kMat);

    tile.preview = AddImage(mask, "Preview").SetFit(UiImage::Fit::Cover);
    // The picture reaches kTrim past the mask on each side. Its press scale is above 1, so a press
    // zooms the picture inside a frame that stays still.
    tile.itemButton = tile.preview->rect().Fill(Insets::All(-kTrim)).object().Add<Button>();
    tile.itemButton->pressedScale = 1.04f;
    tile.overlayImage = AddImage(mask, "Overlay");
    Spinner& spinner = AddSpinner(mask, "LoadingCircle");
    spinner.SetColor(kLavender);
    tile.loadingCircle = spinner.object();

    tile.notLoadedIcon = AddGroup(mask, "NotLoaded").object();
    // High enough for the caption under it to clear the ad badge.
    AddIcon(*tile.notLoadedIcon, "Icon", "cloud_off", kLavender, 180).rect().SetAnchoredY(kSpaceL);
    AddNotLoadedCaption(*tile.notLoadedIcon, "Caption");
    tile.adIcon = AddAdBadge(object);
    return tile;
}

// The whole header is the button, not just the grip or the arrow.
void AddHeader(SceneObject& sheet, NextPicturesPanel& panel) {
    constexpr Vec2 kGripSize{130, 12};
    constexpr float kGripDrop = 18;
    SceneObject& header = AddGroup(sheet, "Header").AlongTop(kHeaderHeight).object();
    auto& button = header.Add<Button>();
    button.pressedScale = 0.98f;
    button.onClick.Add(panel, &NextPicturesPanel::TogglePanel);

    panel.holder = AddGroup(header, "Holder");
    SceneObject& holder = panel.holder->object();
    AddImage(holder, "Grip", Color(kViolet).WithAlpha(0.35f), kFullyRound)
        .rect()
        .Place(Anchor::kTop, {0, -kGripDrop}, kGripSize);

    // The arrow takes no room, so that the title is centred with it and without.
    SceneObject& title = AddLabel(holder, "Title", Translate("Finish/NextPictures"), kHeading).object();
    // The zero width is a placeholder: the fitter below takes the width from the text, and the
    // arrow, hung on the right edge, follows it in each language.
    title.rect().Place(Anchor::kTop, {0, -kTitleDrop}, {0, kTitleHeight});
    title.Add<SizeFitter>(true, false);
    panel.arrow = AddIcon(title, "Arrow", "keyboard_arrow_up", kVioletDeep);
    panel.arrow->rect().Place(Anchor::kRight, {kSpaceXs, 0}, Vec2(kIconSize)).SetPivot(Anchor::kLeft);
}

void AddMenuButton(SceneObject& grid, const Owner& owner, Action goToMenu) {
    Button& button = AddButton(grid, "Menu", Translate("Finish/MoreInMenu"), ButtonStyle::Floating, "apps");
    // A child of the grid that takes no cell. Anchored to the grid's lower edge, it stays kGap
    // below the last row as the grid's height changes.
    LayoutOf(button.object()).ignoresLayout = true;
    button.object().Add<SizeFitter>(true, false);
    button.rect().Place(Anchor::kBottom, {0, -kGap}, {0, kMenuButtonHeight}).SetPivot(Anchor::kTop);
    // Shared between the two edges, the margin brings the touch height to kTouchTarget: 140 plus
    // twice the margin.
    button.rect().hitMargin = (kTouchTarget - kMenuButtonHeight) / 2;
    button.onClick.Add(owner, std::move(goToMenu));
}

}  // namespace

void BuildNextPicturesSheet(FinishScreenManager& finish, float drop, Action goToMenu) {
    Canvas& canvas = *finish.object().GetInParents<Canvas>();
    const Vec2 screen = canvas.rect().size();
    // The insets are in screen pixels and the layout in canvas units: 120 pixels at a scale of 1.5
    // are 80 units.
    const float topInset = GetScreen().topInset / canvas.scaleFactor();
    const float bottomInset = GetScreen().bottomInset / canvas.scaleFactor();

    // The sheet does not scroll, so the tiles are as large as lets all of it fit on the screen.
    const int columns = DeviceUtils::IsTablet() ? FinishScreenBottomPanel::kTabletColumns : kPhoneColumns;
    const float besideTiles = (static_cast<float>(columns) - 1) * kGap;
    const float aroundTiles = kHeaderHeight + (kRows - 1) * kGap + kFootHeight + bottomInset;
    const float greatestHeight = screen.y - topInset - kSpaceXs;
    // The smaller of two limits: what the width leaves for each column, and what the height leaves
    // for each row.
    const float side = std::min((screen.x - 2 * kSpaceL - besideTiles) / static_cast<float>(columns),
                                (greatestHeight - aroundTiles) / kRows);
    const float neededHeight = aroundTiles + kRows * side;
    // When the height set the tile size, the needed height equals the greatest and the sheet is
    // full height. When the width did, a remainder of 400 leaves the sheet at its needed height,
    // while one of 200 is under kTitleRoom and stretches it.
    const float height = greatestHeight - neededHeight < kTitleRoom ? greatestHeight : neededHeight;

    SceneObject& sheet =
        AddGroup(finish.layout->bottomPanel->object(), "NextPictures").AlongTop(height - 1, {.top = drop}).object();
    // The panel reaches past the sides by its outline and past the bottom by its radius, so only
    // the upper edge shows a rim and round corners.
    AddPanel(sheet, "Back", kLavenderPale, kRadiusSheet)
        .SetOutline(kLavender, kRim)
        .rect()
        .Fill({.left = -kRim, .right = -kRim, .bottom = -kRadiusSheet});
    auto& panel = sheet.Add<NextPicturesPanel>();
    panel.finishScreenManager = finish;
    panel.canvas = canvas;
    // An empty marker whose height above the screen's foot is that of the sheet.
    panel.showingPosition = AddGroup(finish.object(), "ShowingPosition").Place(Anchor::kBottom, {0, height}, {0, 0});
    AddHeader(sheet, panel);

    SceneObject& tiles = AddGroup(sheet, "Tiles").AlongTop(0, {.top = kHeaderHeight}).object();
    tiles.Add<SizeFitter>(false, true);
    auto& grid = tiles.Add<GridLayout>();
    grid.spacing = Vec2(kGap);
    // Centres the columns by halving the width left over. On a width of 1440, two tiles of 600
    // with gaps of 40 in total leave 100 on each side. Where the width limits the tiles, this
    // comes to kSpaceL.
    grid.padding = Insets::Sides((screen.x - besideTiles - static_cast<float>(columns) * side) / 2);
    grid.FitColumns(columns, screen.x);
    panel.previewsGrid = grid;
    AddMenuButton(tiles, finish, std::move(goToMenu));

    finish.nextPicsPanel = panel;
    FinishScreenBottomPanel& bottomPanel = *finish.layout->freeModePanel;
    // Measured from the bottom panel's top, this ends kSpaceM below the sheet's title.
    bottomPanel.bannerClearance = drop + kTitleDrop + kTitleHeight + kSpaceM;
    bottomPanel.nextPicturePanel = sheet.Add<CanvasGroup>();
    bottomPanel.nextPicturesParent = tiles;
    finish.itemTemplate = {"Tile", BuildTile};
}

}  // namespace Tessarune::Scenes
