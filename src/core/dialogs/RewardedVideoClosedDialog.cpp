/*
 * Offers the missed video again and returns if that one is closed early too: WatchAgain passes
 * ShowDialog as the onClosed action, so the offer repeats until a video completes, fails to load
 * or the player declines.
 */
#include "core/dialogs/RewardedVideoClosedDialog.h"

#include "core/ads/RewardedVideo.h"

namespace Tessarune::Dialogs {

void RewardedVideoClosedDialog::SetDialogState(DialogState dialogState) {
    if (hintsState) hintsState->SetActive(dialogState == DialogState::Hint);
    if (brushesState) brushesState->SetActive(dialogState == DialogState::Brush);
    if (picturesState) picturesState->SetActive(dialogState == DialogState::Picture);
}

void RewardedVideoClosedDialog::ShowDialog() {
    // The dialog outlives its showings, so without the clear each one would add another
    // WatchAgain, and one tap would request several videos.
    onRightButtonClick.Clear();
    onRightButtonClick.Add(*this, &RewardedVideoClosedDialog::WatchAgain);
    DialogManager::ShowDialog();
}

void RewardedVideoClosedDialog::WatchAgain() {
    CloseDialog();
    RewardedVideo::Show(
        RewardedVideo::LastType(),
        {.onComplete = onVideoComplete, .onClosed = Bind([this] { ShowDialog(); }), .onNotLoaded = onVideoNotLoaded});
}

}  // namespace Tessarune::Dialogs
