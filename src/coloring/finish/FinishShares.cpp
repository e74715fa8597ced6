#include "coloring/finish/FinishShares.h"

#include "coloring/finish/FinishImageNotification.h"
#include "coloring/finish/Recorder.h"
#include "coloring/finish/ShareBubble.h"
#include "coloring/picture/GallerySave.h"
#include "coloring/picture/PreviewManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/ShareUtils.h"

namespace Tessarune::Coloring {

// A save that the player started here ends after Back as well, and its result is told all the same.
void FinishShares::OnCreated() {
    preview->OnImageSavedSuccess.Add(*this, &FinishShares::OnSaveSuccess);
    preview->OnImageSavedFailed.Add(*this, &FinishShares::OnSaveFailed);
    recorder->OnVideoSavedSuccess.Add(*this, &FinishShares::OnSaveSuccess);
    recorder->OnVideoSavedFailed.Add(*this, &FinishShares::OnSaveFailed);
}

void FinishShares::OnDestroyed() {
    if (preview) {
        preview->OnImageSavedSuccess.Remove(*this);
        preview->OnImageSavedFailed.Remove(*this);
    }
    if (recorder) {
        recorder->OnVideoSavedSuccess.Remove(*this);
        recorder->OnVideoSavedFailed.Remove(*this);
    }
}

void FinishShares::AnnounceSave(bool success) {
    // Under the cover on the way to the menu, the finish screen's own toast would go unseen.
    if (object().IsActive() && !GameManager::Instance->uiManager->isSceneTransitionActive()) {
        finishImageNotification->ShowSaveNotif(success);
    } else {
        GallerySave::AnnounceAfterTheFinishScreen(success);
    }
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
    GameManager::Instance->StartRoutine(ShareImage(preview, Handle<FinishShares>(this)));
}

void FinishShares::OnShareVideoButtonClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareVideo(recorder, Handle<FinishShares>(this), false));
}

void FinishShares::OnShareToTikTokClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareVideo(recorder, Handle<FinishShares>(this), true));
}

Routine FinishShares::ShareImage(Handle<PreviewManager> preview, Handle<FinishShares> self) {
    while (preview && preview->IsWritingSharedImage()) co_await NextFrame();
    const Path image = Pathes::GetPathToShareImage();
    if (Files::Exists(image)) {
        ShareUtils::Share(image);
    } else {
        self ? self->OnSaveFailed() : GallerySave::AnnounceAfterTheFinishScreen(false);
    }
}

Routine FinishShares::ShareVideo(Handle<Recorder> recorder, Handle<FinishShares> self, bool toTikTok) {
    while (Recorder::IsVideoComing(recorder)) co_await NextFrame();
    const Path video = Pathes::GetPathToShareVideo();
    if (!Files::Exists(video)) {
        self ? self->OnSaveFailed() : GallerySave::AnnounceAfterTheFinishScreen(false);
    } else if (toTikTok) {
        ShareUtils::ShareToTikTok(video);
    } else {
        ShareUtils::Share(video);
    }
}

}  // namespace Tessarune::Coloring
