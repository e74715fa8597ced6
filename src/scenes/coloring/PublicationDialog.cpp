/*
 * Builds the finish screen's publication dialog and the notice for a player who has no posts left.
 * The shared versions card supplies the frame, and the helpers add a posts counter, the buttons
 * and an uploading notice to its header, actions and picture. What the dialog changes at run time
 * is handed over through its fields, so a part that is built but not assigned there stays out of
 * its reach.
 */
#include "scenes/coloring/PublicationDialog.h"

#include "coloring/finish/FinishCommunityDialog.h"
#include "coloring/finish/NoPostsDialog.h"
#include "remote/DailyFreePosts.h"
#include "scenes/VersionsCard.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;
using Coloring::FinishCommunityDialog;
using Core::UIObjectType;
using Dialogs::NoPostsDialog;

NoPostsDialog& BuildNoPostsDialog(SceneObject& canvas) {
    const auto [dialog, card] = AddDialog<NoPostsDialog>(canvas, "NoPostsDialog", UIObjectType::Dialog_NoPosts);
    AddNotice(card, "Notice", "public", Translate("Dialogs/NoPosts/Title"), Translate("Dialogs/NoPosts/Text"));
    AddDialogButtons(card, dialog, {"Cancel", "Dialogs/NotNow"}, {"Watch", "Dialogs/VideoClosed/Confirm", "play_arrow"})
        .onClick.Add(dialog, &NoPostsDialog::OnWatchButtonClick);
    return dialog;
}

// The chip's caption is fixed, while the number is a label of its own that starts empty, so the
// dialog can set the count without touching the translated words.
void AddPostsCounter(SceneObject& header, FinishCommunityDialog& dialog) {
    dialog.postsCounter =
        AddChip(header, "Posts", Anchor::kRight, kLavenderPale, kSlate, "", Translate("Dialogs/Community/Posts"))
            .object();
    dialog.postsText = AddLabel(*dialog.postsCounter, "Count", "", kCaption.In(kVioletDeep));
}

SceneObject& AddUploadingNotice(SceneObject& picture) {
    constexpr float kSpinnerSize = 56;
    SceneObject& chip = AddChip(picture, "Uploading", Anchor::kTopLeft, kLavenderPale, kVioletDeep, "",
                                Translate("Dialogs/Community/Uploading"))
                            .object();
    // AddChip has already made the caption, so the spinner has to be moved to the front to stand
    // before it.
    AddSpinner(chip, "Spinner", kSpinnerSize).object().SetAsFirstSibling();
    chip.SetActive(false);
    return chip;
}

void AddActions(SceneObject& actions, FinishCommunityDialog& dialog) {
    constexpr float kUploadingAlpha = 0.7f;
    dialog.backToArtButton =
        AddButton(actions, "BackToArt", Translate("Dialogs/Community/BackToArt"), ButtonStyle::Secondary, "arrow_back");
    // The versions card may have put buttons into this row already; this one goes before them,
    // while "Publish" stays at the end.
    dialog.backToArtButton->object().SetAsFirstSibling();
    dialog.backToArtButton->onClick.Add(dialog, &FinishCommunityDialog::BackToPlayerArt);

    // The caption is left empty, and the label that will hold it goes to the dialog as
    // publishButtonText below.
    dialog.publishButton = AddButton(actions, "Publish", "", ButtonStyle::Primary, "public");
    // While disabled, the button keeps 70% of its opacity, so that its text can still be read.
    dialog.publishButton->disabledAlpha = kUploadingAlpha;
    dialog.publishButton->onClick.Add(dialog, &FinishCommunityDialog::OnPublishButtonClick);
    dialog.publishButtonText = dialog.publishButton->object().GetInChildren<Label>();
}

}  // namespace

void BuildPublicationDialog(SceneObject& dialogCanvas, Button& opener, UiImage& finishMainImage,
                            Coloring::ColoringFreeModeManager& freeMode) {
    const DialogParts frame = AddDialog<FinishCommunityDialog>(
        dialogCanvas, "PublicationDialog", UIObjectType::Dialog_Community_Finish, VersionsCard::kWidth);
    FinishCommunityDialog& dialog = frame.dialog;
    const VersionsCard parts = BuildVersionsCard(frame.card, dialog, false);
    AddPostsCounter(parts.header, dialog);
    AddActions(parts.actions, dialog);
    dialog.uploadingNotice = AddUploadingNotice(parts.picture);
    dialog.likesBadge = parts.likesBadge;
    dialog.finishMainImage = finishMainImage;
    dialog.freeModeCM = freeMode;
    dialog.noPostsDialog = BuildNoPostsDialog(dialogCanvas);

    // It starts when the dialog first opens, so a game that was left running overnight has the new day's posts.
    dialog.object().Add<Common::DailyFreePosts>();
    // OpenDialog takes an argument that a click does not supply, hence the lambda. Its capture
    // refers to the dialog itself, not to the local name, so it holds after this function returns
    // for as long as the dialog exists.
    opener.onClick.Add(dialog, [&dialog] { dialog.OpenDialog(true); });
}

}  // namespace Tessarune::Scenes
