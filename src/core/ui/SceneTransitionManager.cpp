/*
 * Fades the cover in, runs an action beneath it and leaves it up until a hide is requested.
 * _isActive changes at the start of a fade, while the alpha and the input block reach their final
 * state later. Each new fade kills the running one first, so only the latest request gets its
 * completion.
 */
#include "core/ui/SceneTransitionManager.h"

#include "core/GameManager.h"
#include "core/audio/MusicManager.h"

namespace Tessarune::Common {
namespace {

constexpr float kFadeSeconds = 0.5f;
/// Gives the new scene time to settle unseen.
constexpr float kHideDelay = 0.5f;
// Counted from the end of the fade in, so an action with an advert runs about 0.5 + 1.5 = 2
// seconds after the request.
constexpr float kAdNoticeSeconds = 1.5f;

}  // namespace

void SceneTransitionManager::ShowImageAndDoAction(bool withAd, Action action) {
    // A later request does not wait for a fade in that is still running, and brings up no advert
    // notice even when withAd is true. An exception from its action goes straight to the caller.
    if (_isActive) {
        action();
        return;
    }
    _isActive = true;
    // A fade out left running would end by unblocking input beneath the new cover.
    KillTweens(*_canvasGroup);
    _canvasGroup->blocksInput = true;
    loadAd->SetActive(withAd);

    const Tween fade = TweenAlpha(*_canvasGroup, 1, kFadeSeconds);
    if (withAd) {
        GameManager::Instance->musicManager->SetPauseMusic(true, 0);
        fade.OnComplete([this, action = std::move(action)] { AnnounceAdThen(action); });
    } else {
        fade.OnComplete([this, action = std::move(action)] { RunUnderCover(action, false); });
    }
}

void SceneTransitionManager::AnnounceAdThen(Action action) {
    StartRoutine(SetDelayAndDoAction(kAdNoticeSeconds, [this, action = std::move(action)] {
        loadAd->SetActive(false);
        RunUnderCover(action, true);
    }));
}

void SceneTransitionManager::RunUnderCover(const Action& action, bool hasPausedMusic) {
    try {
        action();
    } catch (const std::exception& error) {
        // Nothing else would take the cover away, and under it neither a tap nor Back gets through.
        Log::Error("What was to happen under the cover failed, so the cover goes. {}", error.what());
        // Resumed only on failure. After a success this class leaves the music paused.
        if (hasPausedMusic) GameManager::Instance->musicManager->SetPauseMusic(false, 0);
        HideImage();
    }
}

Routine SceneTransitionManager::SetDelayAndDoAction(float delay, Action action) {
    co_await Seconds(delay);
    try {
        action();
    } catch (const std::exception& error) {
        Log::Error("A delayed action failed. {}", error.what());
    }
}

void SceneTransitionManager::ShowImageImmediate() {
    _isActive = true;
    KillTweens(*_canvasGroup);
    _canvasGroup->SetAlpha(1);
    _canvasGroup->blocksInput = true;
}

void SceneTransitionManager::HideImage(Action onHidden) {
    // This also holds while an earlier fade out is running, so onHidden can run before the cover
    // is fully transparent.
    if (!_isActive) {
        if (onHidden) onHidden();
        return;
    }
    // Cleared before the fade, so a request to show during the delay or the fade counts as new. It
    // kills this tween, and onHidden then does not run.
    _isActive = false;
    KillTweens(*_canvasGroup);
    // Half a second of delay and half a second of fade keep input blocked for about one second
    // after the call.
    TweenAlpha(*_canvasGroup, 0, kFadeSeconds).SetDelay(kHideDelay).OnComplete([this, onHidden = std::move(onHidden)] {
        _canvasGroup->blocksInput = false;
        if (onHidden) onHidden();
    });
}

void SceneTransitionManager::HideImageImmediate() {
    _isActive = false;
    KillTweens(*_canvasGroup);
    _canvasGroup->SetAlpha(0);
    _canvasGroup->blocksInput = false;
    loadAd->SetActive(false);
}

}  // namespace Tessarune::Common
