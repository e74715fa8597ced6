/*
 * Builds the rating dialog, the feedback dialog and the starred logo that the latter shows. The
 * rating dialog is a pile of stages in one card, each with a CanvasGroup to fade it by; the
 * builder hands the stages to the dialog through its fields and binds their buttons, and
 * RateUsDialog's own methods take over from there. The feedback dialog has a single page, with one
 * CanvasGroup for its backdrop and one for its body.
 */
#include "scenes/RatingDialogs.h"

#include <glm/trigonometric.hpp>

#include "scenes/CommonDialogs.h"
#include "scenes/menu/MenuHeader.h"

namespace Tessarune::Scenes {
namespace {

using namespace Dialogs;
using namespace Theme;
using namespace Widgets;
using Core::UIObjectType;

// Shared by the rating row and the arc over the logo. The arc needs an odd number to have a star
// at its very top.
constexpr int kStarCount = 5;
/// The stages lie over each other in a room of one height, so the card keeps its size while they cross-fade.
constexpr float kStageHeight = 870;
constexpr Color32 kFirstStarColor{200, 172, 254};
constexpr Color32 kAmber{255, 168, 38};

// The caller still has to hand the stage to the dialog's matching field.
SceneObject& AddStage(SceneObject& stages, std::string name) {
    SceneObject& stage = AddColumn(stages, std::move(name), kSpaceM).object();
    stage.Add<CanvasGroup>();
    return stage;
}

/// Takes the room that the rest of the stage leaves.
void AddStageNotice(SceneObject& stage, std::string icon, const std::string& terms) {
    SceneObject& room = AddColumn(stage, "Message").object();
    LayoutOf(room).flexible = 1;
    AddNotice(room, "Notice", std::move(icon), Translate(terms + "/Title"), Translate(terms + "/Text"));
}

// Each star is an outline with a filled star of the same size as its child, and the button sits on
// the outline. Names count from 1 and clicks from 0: "Star1" reports OnStarClick(0) and "Star5"
// OnStarClick(4).
void AddStars(SceneObject& stage, RateUsDialog& dialog) {
    constexpr float kStarSize = 180;
    SceneObject& row = AddRow(stage, "Row", kSpaceXs).object();
    LayoutOf(row).flexible = 1;
    for (int index = 0; index < kStarCount; ++index) {
        SceneObject& star = AddIcon(row, fmt::format("Star{}", index + 1), "star_border", kViolet, kStarSize).object();
        AddIcon(star, "Filled", "star", kViolet, kStarSize);
        auto& button = star.Add<Button>();
        button.pressedScale = 0.85f;
        // The index is captured by value, because the loop variable is gone by the time a star is
        // clicked.
        button.onClick.Add(dialog, [&dialog, index] { dialog.OnStarClick(index); });
    }
    // Two fields share a name here: the dialog's starsPanel is the component on the stage, and
    // that component's starsPanel is the row whose children are the stars.
    dialog.starsPanel = stage.Add<StarsStage>();
    dialog.starsPanel->starsPanel = row;
    dialog.starsPanel->dimColor = kFirstStarColor;
}

void AddStarsStage(SceneObject& stages, RateUsDialog& dialog) {
    constexpr float kLogoSize = 290;
    SceneObject& stage = AddStage(stages, "Stars");
    SceneObject& head = AddColumn(stage, "Head").object();
    UiImage& logo = AddImage(head, "Logo").SetTexture(Texture::FromAsset("logo.png")).SetFit(UiImage::Fit::Contain);
    LayoutOf(logo.object()).SetPreferredSize({-1, kLogoSize});
    AddLabel(head, "Title", Translate("Dialogs/RateUs/Title"), kTitle);
    // Starts empty; the dialog keeps the handle through which the text can be set.
    dialog.rateUsText = AddParagraph(head, "Text", "");
    AddStars(stage, dialog);
}

void AddRemindLaterStage(SceneObject& stages, RateUsDialog& dialog) {
    SceneObject& stage = AddStage(stages, "RemindLater");
    // The key that led here used up the dialog's own entry.
    stage.Add<Core::NativeBackObjectUI>(UIObjectType::Dialog_RateUs);
    AddStageNotice(stage, "schedule", "Dialogs/RateUs/RemindLater");
    AddDialogButtons(stage, dialog, {"Never", "Dialogs/RateUs/Never"}, {"Later", "Dialogs/RateUs/Later"})
        .onClick.Add(dialog, &RateUsDialog::OnLaterButtonClick);
    // AddDialogButtons has already bound this button to CloseDialog, so that is cleared before the
    // new handler goes in. The path depends on the row's name, "Buttons", and on the name given to
    // the left button above; change them together.
    Event<>& onNever = stage.Find("Buttons/Never")->Get<Button>()->onClick;
    onNever.Clear();
    onNever.Add(dialog, &RateUsDialog::OnNeverButtonClick);
    dialog.remindLaterStage = stage;
}

}  // namespace

RateUsDialog& BuildRateUsDialog(SceneObject& canvas) {
    const auto parts = AddDialog<RateUsDialog>(canvas, "RateUsDialog", UIObjectType::Dialog_RateUs);
    RateUsDialog& dialog = parts.dialog;
    // The component is there to be found because AddDialog was given a kind other than None. The
    // back key then goes through OnBackClick.
    dialog.object().Get<Core::NativeBackObjectUI>()->onBack = [&dialog] { dialog.OnBackClick(); };

    // A plain child without a layout of its own, so that the stages can share the same room
    // instead of being stacked.
    SceneObject& stages = parts.card.AddChild("Stages");
    LayoutOf(stages).SetPreferredSize({-1, kStageHeight});
    AddStarsStage(stages, dialog);
    AddRemindLaterStage(stages, dialog);

    // Used by both the store and the email stage, where the left button keeps the plain closing
    // that AddDialogButtons binds.
    const DialogButtonText notNow{"Cancel", "Dialogs/NotNow"};
    SceneObject& store = AddStage(stages, "Store");
    AddStageNotice(store, "favorite", "Dialogs/RateUs/Store");
    AddDialogButtons(store, dialog, notNow, {"Review", "Dialogs/RateUs/Store/Confirm"})
        .onClick.Add(dialog, &RateUsDialog::OnGoToMarket);
    dialog.rateUsStage = store.Get<CanvasGroup>();

    SceneObject& thanks = AddStage(stages, "Thanks");
    AddStageNotice(thanks, "favorite", "Dialogs/RateUs/Thanks");
    // A single button, so it is added directly instead of through AddDialogButtons, which makes a
    // pair.
    AddButton(thanks, "Close", Translate("Dialogs/Ok"), ButtonStyle::Primary)
        .onClick.Add(dialog, &RateUsDialog::OnLaterButtonClick);
    dialog.thanksStage = thanks.Get<CanvasGroup>();

    SceneObject& email = AddStage(stages, "Email");
    AddStageNotice(email, "mail", "Dialogs/RateUs/Email");
    AddDialogButtons(email, dialog, notNow, {"Write", "Dialogs/RateUs/Email/Confirm"})
        .onClick.Add(dialog, &RateUsDialog::OnSendEmailButtonClick);
    dialog.emailStage = email.Get<CanvasGroup>();

    // Hangs on the card and not on a stage, so it does not fade with any of them. It takes the
    // same way out as "Later", not a bare CloseDialog.
    AddCloseButton(parts.card).onClick.Add(dialog, &RateUsDialog::OnLaterButtonClick);
    return dialog;
}

FeedbackDialog& BuildFeedbackDialog(SceneObject& canvas) {
    constexpr float kEmblemWidth = 600;
    const auto [dialog, card] = AddDialog<FeedbackDialog>(canvas, "FeedbackDialog", UIObjectType::Dialog_Feedback);
    // The backdrop and the body get separate groups, so that each can have an alpha of its own.
    dialog.back = dialog.backImage->object().Add<CanvasGroup>();
    dialog.body = AddGroup(dialog.object(), "Body").object().Add<CanvasGroup>();
    StandBelowMenuHeader(dialog.body->object(), card);

    AddStarredLogo(AddRow(card, "Emblem").object(), kEmblemWidth);
    SceneObject& message = AddColumn(card, "Message").object();
    AddParagraph(message, "Title", Translate("Dialogs/Feedback/Title"), kTitle);
    AddParagraph(message, "Text", Translate("Dialogs/Feedback/Text"));

    LinearLayout& column = AddColumn(card, "Buttons");
    // The negative bottom padding makes the column 56 units shorter than its content asks for, so
    // the plain last button reaches into the space beneath.
    column.padding = {.top = kSpaceS, .bottom = -kSpaceL};
    SceneObject& buttons = column.object();
    AddButton(buttons, "Write", Translate("Dialogs/Feedback/Write"), ButtonStyle::Primary, "edit")
        .onClick.Add(dialog, &FeedbackDialog::OnWriteClick);
    AddButton(buttons, "Later", Translate("Dialogs/RateUs/Later"), ButtonStyle::Secondary)
        .onClick.Add(dialog, &FeedbackDialog::OnLaterClick);
    AddButton(buttons, "Never", Translate("Dialogs/Feedback/Never"), ButtonStyle::Plain)
        .onClick.Add(dialog, &FeedbackDialog::OnNeverClick);
    return dialog;
}

// With a width of 600 the emblem is 600 by 400, the logo is 300 square with its centre 60 below
// the middle, and the stars sit 225 from that same centre. The middle star is 132 wide and the
// outermost are 108.
UiRect& AddStarredLogo(SceneObject& parent, float width) {
    // Shares of the width
    constexpr float kLogo = 0.5f;
    constexpr float kArcRadius = 0.375f;
    constexpr float kMiddleStar = 0.22f;
    constexpr float kStarShrink = 0.02f;
    constexpr float kDrop = 0.1f;
    // Between neighbours, so five stars span 4 * 35 = 140 degrees.
    constexpr float kDegreesApart = 35;

    UiRect& emblem = AddGroup(parent, "StarredLogo").Place(Anchor::kCenter, {0, 0}, {width, width * 2 / 3});
    const Vec2 center{0, -kDrop * width};
    UiImage& logo = AddImage(emblem.object(), "Logo").SetTexture(Texture::FromAsset("logo.png"));
    logo.rect().Place(Anchor::kCenter, center, Vec2(kLogo * width));
    for (int index = 0; index < kStarCount; ++index) {
        // Steps from the middle star: -2, -1, 0, 1, 2. The division is by a float, so an even
        // count would give halves and no star at 0.
        const auto place = static_cast<float>(index) - (kStarCount - 1) / 2.0f;
        const float angle = glm::radians(place * kDegreesApart);
        const float size = (kMiddleStar - kStarShrink * std::abs(place)) * width;
        UiImage& star = AddIcon(emblem.object(), "Star", "star", kAmber, size);
        // The angle counts from straight up, hence the sine for x and the cosine for y: place 0
        // lands on top, and place 2, at 70 degrees, about 211 to the right and 77 above the centre
        // when the width is 600.
        star.rect().SetAnchoredPosition(center + Vec2(std::sin(angle), std::cos(angle)) * kArcRadius * width);
        // The sign is opposite to that of the placing angle, so each star leans outwards along the
        // arc: the one at +35 degrees is turned by -35.
        star.object().SetRotation(-place * kDegreesApart);
    }
    return emblem;
}

}  // namespace Tessarune::Scenes
