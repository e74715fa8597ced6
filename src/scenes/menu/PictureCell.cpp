#include "scenes/menu/PictureCell.h"

#include "menu/gallery/RemoteImageBehaviour.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

/// The white border around a preview, which keeps line art off the card's edge.
constexpr float kMat = 16;
/// Cuts off the hairline along a picture's own edge.
constexpr float kTrim = 5;
constexpr float kBadgeHeight = 80;
constexpr float kBadgeIconSize = 48;
constexpr float kBadgeTextSize = 38;
constexpr float kBadgeInset = kMat + kSpaceXs;
constexpr float kRim = 5;
constexpr float kPointerSize = 36;

/// A pill as wide as its content, with a white rim that sets it off from the line art.
UiImage& AddBadge(SceneObject& cell, std::string name, Color color, Color32 ink, std::string icon, std::string text) {
    UiImage& badge = AddImage(cell, std::move(name), color, kFullyRound).SetOutline(kWhite, kRim);
    SceneObject& object = badge.object();
    object.Add<LinearLayout>(Axis::Horizontal, kSpaceXs / 2).padding = Insets::Sides(kSpaceS + kRim);
    object.Add<SizeFitter>(true, false);
    if (!icon.empty()) AddIcon(object, "Icon", std::move(icon), ink, kBadgeIconSize);
    AddLabel(object, "Text", std::move(text), kCaption.In(ink).Sized(kBadgeTextSize));
    return badge;
}

void PlaceInCorner(UiImage& badge, Vec2 corner) {
    badge.rect().Place(corner, (1.0f - 2.0f * corner) * kBadgeInset, {0, kBadgeHeight});
}

void AddPreview(SceneObject& cell) {
    SceneObject& mask = AddGroup(cell, "Mask").Fill(Insets::All(kMat)).object();
    mask.Add<Mask>(kRadiusCard - kMat);

    UiImage& image = AddImage(mask, "Preview").SetFit(UiImage::Fit::Cover);
    image.rect().Fill(Insets::All(-kTrim));
    // The card stays where it is, so the picture comes closer instead of shrinking away from its edge.
    image.object().Add<Button>().pressedScale = 1.04f;

    auto& preview = image.object().Add<Menu::RemoteImageBehaviour>();
    preview.rawImage = image;
    preview.errorCaption = AddNotLoadedCaption(mask, "ErrorCaption").object();
    preview.overlayImage = AddImage(mask, "OverlayImage");
    preview.errorTexture = Texture::FromAsset("preview_error.png");
    Spinner& spinner = AddSpinner(mask, "LoadingCircle");
    spinner.SetColor(kLavender);
    preview.loadingCircle = spinner.object();
}

/// Under the card, in the wider gap that the player's own gallery leaves.
void AddPublicationBadges(SceneObject& cell) {
    constexpr float kDrop = -kBadgeHeight - kSpaceS;
    UiImage& published = AddImage(cell, "Published", kLavender, kFullyRound).SetOutline(kWhite, kRim);
    published.rect().Place(Anchor::kBottomLeft, {0, kDrop}, Vec2(kBadgeHeight));
    AddIcon(published.object(), "Icon", "public", kVioletDeep, kBadgeIconSize);
    AddBadge(cell, "Likes", kPinkPale, kRose, "favorite", "")
        .rect()
        .Place(Anchor::kBottomRight, {0, kDrop}, {0, kBadgeHeight});
    AddImage(cell, "NewLikesPointer", kRose, kFullyRound)
        .SetOutline(kWhite, kRim)
        .rect()
        .Place(Anchor::kBottomRight, {kRim, -kSpaceS - kPointerSize + kRim}, Vec2(kPointerSize));
}

}  // namespace

SceneObject& AddAdBadge(SceneObject& cell) {
    UiImage& badge = AddBadge(cell, "AdIcon", kVioletDeep, kWhite, "play_arrow", Translate("Menu/Cell/Ad"));
    PlaceInCorner(badge, Anchor::kBottomRight);
    return badge.object();
}

Label& AddNotLoadedCaption(SceneObject& parent, std::string name) {
    Label& caption = AddLabel(parent, std::move(name), Translate("Menu/Cell/NotLoaded"), kCaption);
    caption.rect().SetAnchors({0.05f, 0.24f}, {0.95f, 0.36f});
    return caption;
}

UiRect& BuildPictureCell(SceneObject& cell) {
    cell.Add<UiImage>().SetCornerRadius(kRadiusCard).SetShadow(kCardShadow);
    AddPreview(cell);

    AddAdBadge(cell);
    PlaceInCorner(AddBadge(cell, "NewIcon", kRose, kWhite, "", Translate("Menu/Cell/New")), Anchor::kTopLeft);
    PlaceInCorner(AddBadge(cell, "YourArtIcon", kGold, kInk, "brush", Translate("Menu/Cell/YourArt")),
                  Anchor::kTopLeft);
    AddPublicationBadges(cell);
    return cell.rect();
}

}  // namespace Tessarune::Scenes
