/*
 * Times the menu's prompts and passes community pictures on to their dialog. OnStart waits for the
 * data to be deserialised, then arms a countdown if the feedback dialog is due; OnUpdate runs it
 * down and shows the dialog once. The store's rating card takes a separate path, from the
 * updater's first pass.
 */
#include "menu/MenuDialogsManager.h"

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/ui/CommonUiManager.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "menu/CommunityDialog.h"
#include "menu/FeedbackDialog.h"
#include "remote/RemoteDataUpdater.h"

namespace Tessarune::Menu {

void MenuDialogsManager::SetInstance() {
    if (!Instance) {
        Instance = this;
    } else if (Instance != this) {
        object().Destroy();
    }
}

void MenuDialogsManager::OpenCommunityDialog(const ImageCellModelPtr& model, Action onColoringClick) {
    communityDialog->OpenDialog(model, std::move(onColoringClick));
}

void MenuDialogsManager::OnStart() {
    GameManager::Instance->remoteDataUpdater->onFirstDataRecycled.Add(*this,
                                                                      &MenuDialogsManager::ShowRateUsNativeDialog);
    StartRoutine(EnableFeedbackTimerOnceLoaded());
}

Routine MenuDialogsManager::EnableFeedbackTimerOnceLoaded() {
    while (!GameSessionData::wasDataDeserialised) co_await NextFrame();
    EnableFeedbackTimerIfCan();
}

void MenuDialogsManager::EnableFeedbackTimerIfCan() {
    // Whether the dialog is due is decided here and not checked again when the countdown ends.
    if (!feedbackDialog || !feedbackDialog->CanShowDialog()) return;
    if (GameSessionData::wasMenuLoaded) return StartFeedbackTimer();
    GameManager::Instance->uiManager->SetSplashScreenCompletedAction(Bind([this] { StartFeedbackTimer(); }));
}

void MenuDialogsManager::StartFeedbackTimer() {
    _isFeedbackTimerEnabled = true;
    _timeToShowFeedback = timeToShowFeedbackDialog;
}

void MenuDialogsManager::CheckingFeedbackTimer() {
    // The background only pauses the countdown, while a dialog or a scene transition starts it
    // over: with 4 of 10 seconds left, the first keeps the 4 and the second goes back to 10.
    if (!_isFeedbackTimerEnabled || GetApplication().isInBackground) return;
    if (GameSessionData::activeDialog || GameManager::Instance->uiManager->isSceneTransitionActive()) {
        _timeToShowFeedback = timeToShowFeedbackDialog;
        return;
    }
    _timeToShowFeedback -= DeltaTime();
    if (_timeToShowFeedback >= 0) return;
    // Cleared before showing, so that later frames don't open the dialog again.
    _isFeedbackTimerEnabled = false;
    feedbackDialog->ShowDialog();
}

void MenuDialogsManager::ShowRateUsNativeDialog() {
    constexpr double kDelay = 0.5;
    if (GameSessionData::wasMenuLoaded) CallAfter(kDelay, [] { GameManager::Instance->TryShowInAppReview(); });
}

}  // namespace Tessarune::Menu
