#include "core/ui/SplashScreenManager.h"

#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Application.h"
#include "engine/scene/Stage.h"

namespace Tessarune::Common {
namespace {

constexpr float kLoadingTextDelay = 2;

bool IsStartUpDone() {
    return GameSessionData::wasRemoteCatalogUpdated && GameSessionData::wasConsentCompleted &&
           GameSessionData::wasDataDeserialised;
}

bool WasConsentAnswered() {
    return GameSessionData::wasConsentCompleted;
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
    if (std::exchange(_isHidden, true)) co_return;
    co_await Until(IsStartUpDone);
    TweenAlpha(*canvasGroup, 0, imageHidingTime).SetDelay(imageHidingDelay).OnComplete([this] { OnHidden(); });
}

Routine SplashScreenManager::ShowLoadingTextLater() {
    co_await Seconds(delaySec + kLoadingTextDelay);
    // While the consent form is up, the game waits for the player and not for its data; the label would only peek out
    // from under the form.
    co_await Until(WasConsentAnswered);
    loadingText->SetActive(true);
}

void SplashScreenManager::OnHidden() {
    GameSessionData::wasMenuLoaded = true;
    std::exchange(onHidden, {})();
    StopAllRoutines();
    object().Destroy();
}

}  // namespace Tessarune::Common
