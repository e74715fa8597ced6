/*
 * Builds the likes button around its number. The object that holds the number starts with no
 * width, and the pill is its child with negative insets, so it reaches out on both sides and
 * follows when the object widens. The heart, the portrait and the strip for added likes are placed
 * from the pill's or the object's edges. ProfileButton receives the parts that change.
 */
#include "scenes/menu/LikesButton.h"

#include "menu/profile/ProfileButton.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

/// The pill's reach to the left and to the right of its number.
constexpr float kHeartRoom = 104;
constexpr float kPortraitRoom = 136;
constexpr float kHeartSize = 60;
constexpr float kPortraitSize = 108;
constexpr float kAddedTextSize = 46;

// Fitted in width only: the label starts with no width and takes that of its text, while the
// height stays fixed.
Label& AddFittedLabel(SceneObject& parent, std::string name, TextStyle style) {
    Label& label = AddLabel(parent, std::move(name), "", style);
    label.rect().Place(Anchor::kCenter, {0, 0}, {0, Menu::ProfileButton::kLabelHeight});
    label.object().Add<SizeFitter>(true, false);
    return label;
}

/// Returns the highlight over it.
UiImage& AddHeart(SceneObject& pill) {
    UiImage& heart = AddIcon(pill, "Heart", "favorite", kRose, kHeartSize);
    // Puts the heart's right edge kSpaceXs short of the number.
    heart.rect().Place(Anchor::kLeft, {kHeartRoom - kHeartSize - kSpaceXs, 0}, Vec2(kHeartSize));
    // Slightly larger than the heart and fully transparent at first, so it is unseen until its
    // alpha is raised.
    return AddIcon(heart.object(), "Bright", "favorite", Color(kGold).WithAlpha(0), kHeartSize + kSpaceXs);
}

void AddPortrait(SceneObject& pill) {
    UiImage& disc = AddImage(pill, "Portrait", kSurface, kFullyRound);
    disc.rect().Place(Anchor::kRight, {-kSpaceXs, 0}, Vec2(kPortraitSize));
    AddIcon(disc.object(), "Icon", "person", kVioletDeep, kPortraitSize * 0.66f);
}

}  // namespace

void BuildLikesButton(SceneObject& slot, Menu::ProfileManager& profile) {
    // Read once, so the slot must have its final height before this call.
    const float height = slot.rect().height();
    SceneObject& object =
        AddGroup(slot, "LikesButton").Place(Anchor::kRight, {-kPortraitRoom, 0}, {0, height}).object();
    auto& likes = object.Add<Menu::ProfileButton>();
    likes.button = object.Add<Button>();
    likes.profileManager = profile;

    UiRect& pill = AddPanel(object, "Pill", kLavenderPale, kFullyRound).rect();
    // With a number 50 wide the pill measures 104 + 50 + 136 = 290. The hit margin adds half of
    // what the height lacks of kTouchTarget above and below.
    pill.Fill({.left = -kHeartRoom, .right = -kPortraitRoom}).hitMargin = (kTouchTarget - height) / 2;
    likes.iconBright = AddHeart(pill.object());
    AddPortrait(pill.object());
    likes.userLikesText = AddFittedLabel(object, "Count", kStrong.In(kInk));

    UiRect& added = AddPanel(object, "Added", kRose, kFullyRound).rect();
    added.Place(Anchor::kLeft, {-kHeartRoom - kSpaceXs, 0}, {0, Menu::ProfileButton::kLabelHeight});
    // With its pivot at the right the strip widens leftward, away from the pill. The mask cuts the
    // text to the strip, so nothing shows while the width is 0.
    added.SetPivot(Anchor::kRight).object().Add<Mask>();
    likes.addedLikesLabel = added;
    likes.addedLikesText = AddFittedLabel(added.object(), "Text", kStrong.In(kWhite).Sized(kAddedTextSize));
}

}  // namespace Tessarune::Scenes
