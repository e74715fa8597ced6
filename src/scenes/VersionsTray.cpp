/*
 * Builds a tray that scrolls sideways and hands its parts to a VersionsStrip, which
 * BuildVersionsTray returns. The scroll content is one row: first the container for the cells,
 * which starts empty, then the two notices, which start inactive. No cell is made here; the strip
 * gets BuildCell as a recipe, and each call of it fills one cell and returns its UploadedItem.
 * Padding, gap, cell and notice widths add up to the tray's width, so they have to change
 * together.
 */
#include "scenes/VersionsTray.h"

#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

/// A tray shows four cells and a part of the next, which tells that it scrolls.
constexpr float kCellSize = 232;
// Must stay above the 14 units by which a selection frame reaches past its cell, or the tray's
// mask would cut the frame.
constexpr float kTrayPadding = 32;
// Twice kFrameGap + kFrameWidth (2 * 14 = 28): the frames of two neighbours may touch but don't
// overlap.
constexpr float kCellGap = 28;
constexpr float kFrameWidth = 8;
constexpr float kFrameGap = 6;
/// Cuts off the hairline along a picture's own edge.
constexpr float kTrim = 3;
constexpr float kDiscSize = 144;

SceneObject& AddYourArtBadge(SceneObject& parent) {
    constexpr float kHeight = 56;
    constexpr float kTextSize = 32;
    UiImage& band = AddImage(parent, "YourArt", kGold);
    band.rect().AlongBottom(kHeight);
    AddLabel(band.object(), "Text", Translate("Menu/Cell/YourArt"), kCaption.In(kInk).Sized(kTextSize))
        .rect()
        .Fill(Insets::Sides(kSpaceXs));
    band.object().SetActive(false);
    return band.object();
}

// The picture and its states sit inside a rounded mask. The selection frame is a child of the cell
// itself, because it lies outside the picture and the mask would cut it away.
Remote::UploadedItem& BuildCell(SceneObject& cell) {
    constexpr float kSpinnerSize = 88;
    cell.rect().Place(Anchor::kCenter, {0, 0}, Vec2(kCellSize));
    auto& item = cell.Add<Remote::UploadedItem>();
    SceneObject& mask = AddGroup(cell, "Mask").object();
    mask.Add<Mask>(kRadiusSmall);

    item.image = AddImage(mask, "Preview").SetFit(UiImage::Fit::Cover);
    item.image->rect().Fill(Insets::All(-kTrim));
    item.button = item.image->object().Add<Button>();
    item.button->pressedScale = 1.06f;
    item.overlayImage = AddImage(mask, "OverlayImage");
    item.loadingCircle = AddSpinner(mask, "LoadingCircle", kSpinnerSize).object();
    item.loadErrorIcon = AddIcon(mask, "LoadError", "broken_image").object();
    item.yourArtBadge = AddYourArtBadge(mask);

    // The radius grows by the same 14 units that the frame stands off from the picture, which
    // keeps the two curves parallel.
    UiImage& frame = AddImage(cell, "Selected", kViolet, kRadiusSmall + kFrameGap + kFrameWidth).SetRing(kFrameWidth);
    item.selectionFrame = frame.rect().Fill(Insets::All(-kFrameGap - kFrameWidth)).object();
    item.selectionFrame->SetActive(false);
    return item;
}

struct TrayNotice {
    SceneObject& object;
    SceneObject& disc;
    SceneObject& lines;
};

// As high as a cell, so the tray needs no other height for it. The lines begin one cell gap to the
// right of the disc.
TrayNotice AddTrayNotice(SceneObject& content, std::string name, float width) {
    SceneObject& object = AddGroup(content, std::move(name), false).object();
    LayoutOf(object).SetPreferredSize({width, kCellSize});
    UiImage& disc = AddImage(object, "Disc", kSurface, kFullyRound);
    disc.rect().Place(Anchor::kLeft, {kSpaceXs, 0}, Vec2(kDiscSize));
    LinearLayout& lines = AddColumn(object, "Lines", kSpaceXs / 2);
    lines.rect().Fill({.left = kSpaceXs + kDiscSize + kCellGap});
    return {object, disc.object(), lines.object()};
}

Label& AddLine(SceneObject& lines, std::string name, std::string text, TextStyle style) {
    return AddParagraph(lines, std::move(name), std::move(text), style).SetAlignment(Anchor::kLeft);
}

/// Lower than a touch target, so that it fits under the two lines, but as easy to hit.
Button& AddRetryButton(SceneObject& lines) {
    constexpr float kHeight = 88;
    // The column stretches this row, not the button, so the button keeps its own width at the
    // left.
    LinearLayout& row = AddRow(lines, "Retry", 0);
    row.alignment = Anchor::kLeft;
    Button& button = AddButton(row.object(), "Button", Translate("Dialogs/Retry"), ButtonStyle::Floating, "refresh");
    LayoutOf(button.object()).SetPreferredSize({-1, kHeight});
    button.rect().hitMargin = (kTouchTarget - kHeight) / 2;
    return button;
}

// Empty and failed share the notice "NoVersions" and its disc. Whoever shows it has to choose one
// of the two icons and set both texts, which are blank here.
void AddNotices(SceneObject& content, Remote::VersionsStrip& strip, float width) {
    constexpr TextStyle kFirstLine = kHeading.Sized(46);
    constexpr TextStyle kSecondLine = kBody.Sized(42);

    const TrayNotice loading = AddTrayNotice(content, "Loading", width);
    strip.loadingNotice = loading.object;
    AddSpinner(loading.disc, "Spinner", kIconSize);
    AddLine(loading.lines, "Text", Translate("Dialogs/Community/Loading"), kSecondLine);

    const TrayNotice notice = AddTrayNotice(content, "NoVersions", width);
    strip.noPicturesIcon = notice.object;
    strip.emptyIcon = AddIcon(notice.disc, "Empty", "palette", kVioletDeep).object();
    strip.failedIcon = AddIcon(notice.disc, "Failed", "cloud_off", kVioletDeep).object();
    strip.noPicturesText1 = AddLine(notice.lines, "Title", "", kFirstLine);
    strip.noPicturesText2 = AddLine(notice.lines, "Text", "", kSecondLine);
    strip.retryButton = AddRetryButton(notice.lines);
}

}  // namespace

Remote::VersionsStrip& BuildVersionsTray(SceneObject& card, float width, bool hasPrimaryCell) {
    SceneObject& tray = AddImage(card, "Versions", kLavenderPale, kRadiusCard).object();
    LayoutOf(tray).SetPreferredSize({width, kCellSize + 2 * kTrayPadding});
    // The scroll view's own mask is given no radius, so this one keeps passing cells inside the
    // rounded corners.
    tray.Add<Mask>(kRadiusCard);
    auto& strip = tray.Add<Remote::VersionsStrip>();
    strip.uploadedItemPref = {"Version", BuildCell};

    UiImage& refresh = AddIcon(tray, "Refresh", "refresh", kVioletDeep);
    // Added before the scroll view, so the cells are drawn over it.
    refresh.rect().Place(Anchor::kLeft, {kTrayPadding, 0}, Vec2(kIconSize));
    strip.refreshIcon = refresh.object().Add<CanvasGroup>();

    strip.contentScroll = AddScrollView(tray, "Scroll", Axis::Horizontal);
    SceneObject& content = strip.contentScroll->content->object();
    content.Add<LinearLayout>(Axis::Horizontal, kCellGap).padding = Insets::Sides(kTrayPadding);
    // Fits the width alone; the height comes from the content's anchors, which span the view.
    content.Add<SizeFitter>(true, false);
    strip.itemsContainer = AddRow(content, "Cells", kCellGap).object();
    // What remains after both paddings, one gap and perhaps one cell, so that a notice fills the
    // view exactly. With a width of 1280 that is 1280 - 64 - 28 = 1188, or 956 beside a primary
    // cell. The gap counts in both cases, because the cell row is in the layout even when it is
    // empty.
    AddNotices(content, strip, width - 2 * kTrayPadding - kCellGap - (hasPrimaryCell ? kCellSize : 0));
    return strip;
}

}  // namespace Tessarune::Scenes
