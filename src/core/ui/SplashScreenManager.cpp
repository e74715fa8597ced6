/*
 * Waits for the start-up flags in GameSessionData, fades the splash out and reports its end
 * through wasMenuLoaded and onHidden. The wait and the late loading text run as two routines side
 * by side.
 */
#include "core/ui/SplashScreenManager.h"

#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Application.h"
#include "engine/scene/Stage.h"

namespace Tessarune::Common {
namespace {

constexpr float kLoadingTextDelay = 2;

// The notification request has a flag as well, but the splash does not wait for it.
bool IsStartUpDone() {
    return GameSessionData::wasRemoteCatalogUpdated && GameSessionData::wasConsentCompleted &&
           GameSessionData::wasDataDeserialised;
}

}  // namespace

void SplashScreenManager::OnStart() {
    if ((skipInEditor && GetApplication().isEditor) || GetStage().IsSceneLoaded(CommonStrings::ColoringScene)) {
        OnHidden();
    }
    canvasGroup->SetAlpha(1);
    canvasGroup->blocksInput = true;
    loadingText->SetActive(false);
}

void SplashScreenManager::PlayDemoAndHideSplashScreen() {
    logo->SetActive(true);
    StartRoutine(HideWhenReady());
    StartRoutine(ShowLoadingTextLater());
}

Routine SplashScreenManager::HideWhenReady() {
    // The flag is set when the wait begins, so it does not tell whether the splash is still
    // visible.
    if (std::exchange(_isHidden, true)) co_return;
    co_await Until(IsStartUpDone);
    TweenAlpha(*canvasGroup, 0, imageHidingTime).SetDelay(imageHidingDelay).OnComplete([this] { OnHidden(); });
}

Routine SplashScreenManager::ShowLoadingTextLater() {
    co_await Seconds(delaySec + kLoadingTextDelay);
    loadingText->SetActive(true);
}

void SplashScreenManager::OnHidden() {
    // Set before the actions run, so they already see the menu as loaded.
    GameSessionData::wasMenuLoaded = true;
    std::exchange(onHidden, {})();
    StopAllRoutines();
    object().Destroy();
}

}  // namespace Tessarune::Common
