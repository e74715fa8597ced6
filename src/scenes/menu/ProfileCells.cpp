/*
 * Fills a grid's object with a component and the widgets that belong to it. The three builders
 * share a white card with a masked picture and differ in what they add: nothing for a started
 * picture, a tap handler for an avatar, and a cover, spinner, error notice and likes badge for a
 * publication.
 */
#include "scenes/menu/ProfileCells.h"

#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

constexpr float kMat = 16;
/// Hides the hairline along a preview's own edge.
constexpr float kTrim = 5;

/// Makes the cell a white card and returns the picture on it.
UiImage& AddMattedPicture(SceneObject& cell, float cornerRadius) {
    cell.Add<UiImage>().SetCornerRadius(cornerRadius).SetShadow(kCardShadow);
    UiRect& window = AddGroup(cell, "Window").Fill(Insets::All(kMat));
    // The inner radius is the card's less the mat, so that the white border keeps its width round
    // the corners.
    window.object().Add<Mask>(cornerRadius - kMat);
    UiImage& picture = AddImage(window.object(), "Picture");
    // Negative insets push the picture 5 past the window on each side. It starts 16 - 5 = 11 from
    // the card's edge, but the mask shows it only from 16.
    picture.rect().Fill(Insets::All(-kTrim));
    return picture.SetFit(UiImage::Fit::Cover);
}

SceneObject& AddLoadError(SceneObject& cover) {
    constexpr float kErrorIconSize = 132;
    SceneObject& error = AddColumn(cover, "NotLoaded", kSpaceXs).object();
    AddIcon(error, "Icon", "cloud_off", kViolet, kErrorIconSize);
    AddLabel(error, "Text", Translate("Menu/Cell/NotLoaded"), kCaption);
    error.SetActive(false);
    return error;
}

Label& AddLikesBadge(SceneObject& cell) {
    constexpr float kHeight = 88;
    constexpr float kHeartSize = 48;
    constexpr float kRim = 5;
    LinearLayout& row = AddRow(cell, "Likes", kSpaceXs);
    row.padding = Insets::Sides(kSpaceS + kRim);
    // The width of 0 is not final: the fitter takes it from the badge's content.
    row.rect().Place(Anchor::kBottomRight, {-kMat - kSpaceXs, kMat + kSpaceXs}, {0, kHeight});
    SceneObject& badge = row.object();
    badge.Add<SizeFitter>(true, false);
    badge.Add<UiImage>().SetCornerRadius(kFullyRound).SetOutline(kWhite, kRim).SetColor(kPinkPale);
    AddIcon(badge, "Heart", "favorite", kRose, kHeartSize);
    return AddLabel(badge, "Count", "–", kCaption.In(kInk));
}

}  // namespace

Menu::SimpleItemCell& BuildStartedCell(SceneObject& cell) {
    auto& item = cell.Add<Menu::SimpleItemCell>();
    item.rawImage = AddMattedPicture(cell, kRadiusCard);
    return item;
}

Menu::ProfileAvatarCell& BuildAvatarCell(SceneObject& cell) {
    auto& avatar = cell.Add<Menu::ProfileAvatarCell>();
    avatar.raw = AddMattedPicture(cell, kFullyRound);
    cell.Add<Button>().onClick.Add(avatar, &Menu::ProfileAvatarCell::Select);
    return avatar;
}

Remote::PublishedItem& BuildPublishedCell(SceneObject& cell) {
    auto& item = cell.Add<Remote::PublishedItem>();
    item.image = AddMattedPicture(cell, kRadiusCard);
    // A tap leads nowhere, so it must not look as if it did.
    item.button = item.image->object().Add<Button>();
    item.button->pressedScale = item.button->pressedBrightness = 1;

    // The picture's parent is the masked window, so the cover, spinner and error are cut to its
    // rounded shape. The likes badge goes on the cell instead, outside that mask.
    SceneObject& window = *item.image->object().parent();
    item.overlayImage = AddImage(window, "Cover", kLavenderPale);
    item.loadingCircle = AddSpinner(window, "Loading").object();
    item.loadErrorIcon = AddLoadError(window);
    item.likesText = AddLikesBadge(cell);
    return item;
}

}  // namespace Tessarune::Scenes
