/*
 * Starts the saves and shares behind the finish screen's buttons and tells how they ended. The
 * share routines are static and take a handle to the component that makes the file, so they can
 * outlive this one; they wait until the file is no longer being written, then hand it on if it
 * exists. A missing file is reported through Tell, while a share that was handed on is not
 * reported here.
 */
#include "coloring/finish/FinishShares.h"

#include "coloring/finish/FinishCommunityDialog.h"
#include "coloring/finish/Recorder.h"
#include "coloring/finish/ShareBubble.h"
#include "coloring/picture/PreviewManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/session/Pathes.h"
#include "core/utils/ShareUtils.h"
#include "engine/text/Localization.h"
#include "remote/CommunityImageNotification.h"
#include "services/screens/NoticeToast.h"

namespace Tessarune::Coloring {

void FinishShares::Tell(FinishOutcome outcome, const Handle<FinishCommunityDialog>& askedIn) {
    const bool isPublication = outcome == FinishOutcome::Published || outcome == FinishOutcome::NotPublished;
    const bool success = outcome == FinishOutcome::Saved || outcome == FinishOutcome::Published;
    // A save or a share goes to the game's notice even while the publication dialog is open.
    if (isPublication && askedIn && askedIn->ShowsUploadResults()) {
        return askedIn->communityNotification->ShowPublishNotif(success);
    }
    const Handle<NoticeToast>& notice = GameManager::Instance->noticeToast;
    if (!notice) return;
    const char* term = isPublication ? (success ? "Coloring/Notif/UploadSuccess" : "Coloring/Notif/UploadFailed")
                                     : (success ? "Coloring/Notif/SaveSuccess" : "Coloring/Notif/SaveFailed");
    notice->Show(success ? "check_circle" : "error", Translate(term));
}

void FinishShares::OnSaveImageClick() {
    PlayClickSound();
    preview->SaveImageToDevice();
}

void FinishShares::OnSaveVideoClick() {
    PlayClickSound();
    recorder->SaveVideoToDevice();
}

void FinishShares::OnShareClick() {
    PlayClickSound();
    shareBubble->Show();
}

void FinishShares::OnShareImageButtonClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareImage(preview));
}

void FinishShares::OnShareVideoButtonClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareVideo(recorder, false));
}

void FinishShares::OnShareToTikTokClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareVideo(recorder, true));
}

// An empty handle ends the wait at once, and the file on disk then decides.
Routine FinishShares::ShareImage(Handle<PreviewManager> preview) {
    while (preview && preview->IsWritingSharedImage()) co_await NextFrame();
    const Path image = Pathes::GetPathToShareImage();
    Files::Exists(image) ? ShareUtils::Share(image) : Tell(FinishOutcome::NotSaved);
}

// The wait goes on after the recorder's scene has gone, as long as the device is still finishing
// the video; looking for the file earlier could miss it or find it incomplete.
Routine FinishShares::ShareVideo(Handle<Recorder> recorder, bool toTikTok) {
    while (Recorder::IsVideoComing(recorder)) co_await NextFrame();
    const Path video = Pathes::GetPathToShareVideo();
    if (!Files::Exists(video)) {
        Tell(FinishOutcome::NotSaved);
    } else if (toTikTok) {
        ShareUtils::ShareToTikTok(video);
    } else {
        ShareUtils::Share(video);
    }
}

}  // namespace Tessarune::Coloring
