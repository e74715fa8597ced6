/*
 * Fills the card of a VersionsDialog from top to bottom: header, large picture, strip of versions,
 * actions, with a close button on top. Each part is created and then stored in the dialog's field
 * for it, so the dialog can drive it later. The card is first moved into a room of its own, which
 * keeps clear of the insets and the banner and scales down when the card is too tall. The parts
 * that come back in the VersionsCard are there for the caller to add to.
 */
#include "scenes/VersionsCard.h"

#include "scenes/Clearance.h"
#include "scenes/VersionsTray.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

// Takes off the same kSpaceL that BuildVersionsCard sets as side padding; the two must change
// together, as the square picture and the strip are sized by this.
constexpr float kInnerWidth = VersionsCard::kWidth - 2 * kSpaceL;
constexpr float kHeaderHeight = 108;
/// Keeps the header off the close button.
constexpr float kCloseRoom = 116 + kSpaceS;
constexpr float kChipHeight = 108;
constexpr float kChipIconSize = 56;
constexpr float kChipRim = 5;
/// Cuts off the hairline along a picture's own edge.
constexpr float kTrim = 8;

/// Shrinks its object when the card in it is taller than its room. The card's content can change at any time.
class ShrinkToFit : public Component {
public:
    Handle<UiRect> card;

    // Runs every frame because both the room and the card can change. The 40 units kept free above
    // and below come off first: a room 2080 high and a card that wants 2500 give 2000 / 2500 =
    // 0.8. A card of 1500 would give 1.33, which the cap turns into 1, so a small card is never
    // enlarged.
    void OnLateUpdate() override {
        object().SetLocalScale(std::min((rect().height() - 2 * kSpaceM) / PreferredSize(*card, 1), 1.0f));
    }
};

/// Centres the card between the notch and the banner, which can come and go.
void KeepClearOfBanner(SceneObject& card) {
    // The room is made under the card's present parent, so this must come before SetParent, after
    // which the card's parent is the room itself.
    SceneObject& room = AddGroup(*card.parent(), "Room").object();
    card.SetParent(room);
    KeepClear(room.rect(), Utils::OffsetType::Compress, {.notch = true, .systemBar = true, .banner = true});
    room.Add<ShrinkToFit>().card = card.rect();
}

// The component sits on the frame, not on the mask. What is later hung on its object, such as the
// likes chip and the toast, is therefore not clipped by the mask.
Remote::LargePicture& AddLargePicture(SceneObject& card) {
    SceneObject& frame = AddGroup(card, "Picture").object();
    LayoutOf(frame).SetPreferredSize(Vec2(kInnerWidth));
    SceneObject& mask = AddGroup(frame, "Mask").object();
    mask.Add<Mask>(kRadiusCard);

    auto& picture = frame.Add<Remote::LargePicture>();
    picture.mainImage = AddImage(mask, "MainImage").SetFit(UiImage::Fit::Cover);
    // Negative insets let the image stand 8 units over the mask on every side, and the mask cuts
    // that off.
    picture.mainImage->rect().Fill(Insets::All(-kTrim));
    picture.overlayImage = AddImage(mask, "OverlayImage", kBackdrop);
    picture.errorNotice = AddNotice(mask, "PictureError", "broken_image", Translate("Dialogs/Community/NoPicture"),
                                    Translate("Dialogs/Community/NoPictureText"))
                              .object;
    // Added to the frame after the mask, so the ring lies over the picture's edge and is not
    // clipped with it.
    AddImage(frame, "Rim", kLavender, kRadiusCard).SetRing(kChipRim);
    return picture;
}

Common::CommunityImageNotification& AddToast(SceneObject& picture) {
    constexpr float kHeight = 150;
    constexpr float kToastIconSize = 72;
    // The room spans the picture, so that a long text is set smaller instead of running over the edge.
    LinearLayout& room = AddRow(picture, "Toast");
    room.rect().AlongBottom(kHeight, {.left = kSpaceM, .right = kSpaceM, .bottom = kSpaceM});
    SceneObject& pill = AddImage(room.object(), "Pill", kSurface, kFullyRound)
                            .SetShadow(kRaisedShadow)
                            .SetOutline(kLavender, kChipRim)
                            .object();
    pill.Add<LinearLayout>(Axis::Horizontal, kSpaceS).padding = Insets::Sides(kSpaceL);
    LayoutOf(pill).SetPreferredSize({-1, kHeight});

    auto& toast = room.object().Add<Common::CommunityImageNotification>();
    // All the icons go into the pill ahead of the text, so whichever is shown stands in front of
    // it.
    toast.iconPublishSuccess = AddIcon(pill, "Published", "check_circle", kGreen, kToastIconSize).object();
    toast.iconPublishFailed = AddIcon(pill, "Failed", "error", kRose, kToastIconSize).object();
    toast.iconLike = AddIcon(pill, "Heart", "favorite", kRose, kToastIconSize).object();
    toast.infoText = AddLabel(pill, "Text", "", kStrong.Sized(48));
    toast.colotTextSuccess = kInk;
    toast.colotTextFailed = kRose;
    toast.canvasGroup = room.object().Add<CanvasGroup>();
    // Hidden by its alpha alone; the object itself stays active.
    toast.canvasGroup->SetAlpha(0);
    return toast;
}

Button& AddLikeButton(SceneObject& actions) {
    Button& like = AddButton(actions, "Like", Translate("Dialogs/Community/Like"), ButtonStyle::Secondary, "favorite");
    SceneObject& object = like.object();
    object.Get<UiImage>()->SetColor(kPinkPale);
    // Recolours the icon and the label alike. Whatever is a child of the button at this point must
    // have a Graphic.
    for (SceneObject* child : object.Children()) child->Get<Graphic>()->SetColor(kRoseDeep);
    // The dialog dims it as it sees fit.
    like.disabledAlpha = 1;
    return like;
}

}  // namespace

UiImage& AddChip(SceneObject& parent, std::string name, Vec2 corner, Color fill, Color32 ink, std::string icon,
                 std::string text) {
    UiImage& chip = AddImage(parent, std::move(name), fill, kFullyRound).SetOutline(kWhite, kChipRim);
    SceneObject& object = chip.object();
    // Turns the corner into an offset that points inwards: (1, 1) gives (-24, -24) and (0, 0)
    // gives (24, 24). The width can start at 0 because the fitter below sets it from the content.
    chip.rect().Place(corner, (1.0f - 2.0f * corner) * kSpaceS, {0, kChipHeight});
    // The rim's 5 units come off the padding: 40 - 5 = 35 on each side.
    object.Add<LinearLayout>(Axis::Horizontal, kSpaceXs).padding = Insets::Sides(kSpaceM - kChipRim);
    object.Add<SizeFitter>(true, false);
    LayoutOf(object).SetPreferredSize({-1, kChipHeight});
    // An empty icon name leaves the icon out, and the chip closes up around its text.
    if (!icon.empty()) AddIcon(object, "Icon", std::move(icon), ink, kChipIconSize);
    AddLabel(object, "Text", std::move(text), kCaption.In(ink));
    return chip;
}

VersionsCard BuildVersionsCard(SceneObject& card, Remote::VersionsDialog& dialog, bool hasPrimaryCell) {
    card.Get<LinearLayout>()->padding = {kSpaceL, kSpaceL, kSpaceM + kSpaceXs / 3, kSpaceL};
    KeepClearOfBanner(card);

    LinearLayout& header = AddRow(card, "Header");
    header.padding = {.left = kSpaceXs, .right = kCloseRoom};
    LayoutOf(header.object()).SetPreferredSize({-1, kHeaderHeight});
    // Flexible, so the title takes all of the header's width up to the right padding of 140, which
    // is the room for the close button.
    Label& title = AddLabel(header.object(), "Title", Translate("Dialogs/Community/Title"), kTitle);
    LayoutOf(title.SetAlignment(Anchor::kLeft).object()).flexible = 1;

    dialog.largePicture = AddLargePicture(card);
    SceneObject& picture = dialog.largePicture->object();
    SceneObject& likes = AddChip(picture, "Likes", Anchor::kTopRight, kPinkPale, kRose, "favorite", "").object();
    // The label that AddChip made, found by type. It starts empty, since the number of likes is
    // the dialog's to set.
    dialog.likesText = likes.GetInChildren<Label>();
    dialog.communityNotification = AddToast(picture);

    dialog.strip = BuildVersionsTray(card, kInnerWidth, hasPrimaryCell);

    LinearLayout& actions = AddRow(card, "Actions");
    // Buttons that the caller adds to the returned row share its width equally with "Like".
    actions.sharesEqually = true;
    dialog.likeButton = AddLikeButton(actions.object());
    // With the button's own disabledAlpha at 1, this group is what dims it.
    dialog.likeButtonGroup = dialog.likeButton->object().Add<CanvasGroup>();

    Button& close = AddCloseButton(card);
    close.rect().SetAnchoredX(-kSpaceL);
    close.onClick.Add(dialog, &Dialogs::DialogManager::CloseDialog);
    return {header.object(), picture, likes, actions.object()};
}

}  // namespace Tessarune::Scenes
