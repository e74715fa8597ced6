/*
 * Runs the banner, interstitial and rewarded ads on the device's ad network. Init starts the
 * network, and OnNetworkStarted sets the flag without which no ad is loaded, then requests the
 * first ads. A full-screen ad is moved out of its member when it is shown, and a new one is
 * requested after it ends or fails. The network's reports may repeat or come in a different order,
 * so state shared by the callbacks of one showing makes sure that the caller hears one outcome.
 * The sound stops before a full-screen ad and resumes on every way out.
 */
#include "services/ads/AdMobAdsManager.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/session/GameSessionData.h"
#include "core/ui/CommonUiManager.h"
#include "engine/base/Application.h"
#include "engine/base/Strings.h"
#include "engine/scene/Stage.h"
#include "platform/Device.h"
#include "services/ads/AdSound.h"

namespace Tessarune::Core {
namespace {

using Platform::AdError;
using Platform::AdNetwork;
using Platform::FullScreenAd;
using Platform::FullScreenAdKind;

// Some networks report the reward just after the close.
constexpr double kLateRewardSeconds = 0.5;
// Stands in for the measured banner height in the editor.
constexpr float kEditorBannerHeight = 200;

AdNetwork& Network() {
    return *Platform::GetDevice().ads;
}

GameConfig& GameSettings() {
    return GameManager::Instance->config;
}

// A loaded ad may no longer be showable, so holding a pointer is not enough.
bool IsReady(const std::shared_ptr<FullScreenAd>& ad) {
    return ad && ad->CanShow();
}

// Lets callers leave out a callback: an empty Action is skipped, where calling an empty
// std::function would throw.
void Run(const Action& action) {
    if (action) action();
}

std::string_view NameOf(RewardedAdType type) {
    if (type == RewardedAdType::GetAdPicture) return "GetAdPicture";
    return type == RewardedAdType::GetPost ? "GetPost" : "None";
}

}  // namespace

/// One showing of a rewarded video. Whatever the network reports, and however often, the first outcome holds.
struct AdMobAdsManager::RewardedShow {
    RewardedAdType type;
    Action onComplete;
    Action onClosed;
    Action notLoaded;
    // Set by the reward, by the failure or by the end of the wait after the close. Whichever comes
    // first runs its callback, and the others then skip theirs.
    bool hasOutcome = false;
    // Kept apart from the outcome, because a close that follows a reward must still resume the
    // sound and load the next ad.
    bool hasLeftScreen = false;
};

void AdMobAdsManager::Init() {
    // When the editor has ads disabled, the network never starts, so every load returns early. The
    // second condition keeps a repeated call from starting the network and subscribing again.
    if ((GetApplication().isEditor && config.disableAdsInEditor) || adsInitializing) return;
    adsInitializing = true;
    Log::Info("{}Start initializing.", TAG);

    Platform::AdRequestRules rules;
    if (config.useTestingDevices) rules.testDeviceIds = {"Set your testing device id here."};
    // Applies to the whole network. MakeRequest adds the matching "npa" extra, which asks for
    // non-personalised ads, to each request.
    if (config.childDirected) {
        rules.isChildDirected = true;
        rules.maxContentRating = "G";
    }
    Network().Start(rules, *this, [this](const auto& adapters) { OnNetworkStarted(adapters); });

    GetStage().onActiveSceneChanged.Add(*this, &AdMobAdsManager::RefreshBanner);
    // Another moment at which to try the banner. If the network is not up by then, LoadBanner does
    // nothing.
    GameManager::Instance->uiManager->SetSplashScreenCompletedAction(Bind([this] { LoadBanner(); }));
}

void AdMobAdsManager::OnNetworkStarted(const std::vector<Platform::AdAdapterStatus>& adapters) {
    // Must come before the loads below, which return at once without it.
    adsInitializationCompleted = true;
    Log::Info("{}Initialization completed", TAG);
    for (const auto& adapter : adapters) {
        if (adapter.isReady) {
            Log::Info("{}Adapter: {} is initialized.", TAG, adapter.name);
        } else {
            // An adapter that is not ready is just logged, and the loads go ahead with the others.
            Log::Error("{}Adapter: {} not ready.", TAG, adapter.name);
        }
    }
    LoadRewarded();
    LoadInterstitial();
    // If the menu came up before the network did, its scene change was too early for the banner,
    // so it is loaded now.
    if (GameSessionData::wasMenuLoaded) LoadBanner();
}

// Virtual, so that a subclass can supply other units and keep all the loading and showing.
AdMobAdsManager::UnitIds AdMobAdsManager::Units() const {
    return {config.androidBannerUnitId, config.androidInterstitialUnitId, config.androidRewardedUnitId};
}

Platform::AdRequest AdMobAdsManager::MakeRequest(const std::string& unitId) const {
    Platform::AdRequest request{.unitId = unitId};
    if (config.childDirected) request.extras["npa"] = "1";
    return request;
}

// The first picture must have been opened for banners and interstitials, but not for rewarded
// videos.
bool AdMobAdsManager::CanShowBanner() {
    return adsInitializationCompleted && GameSettings().isFirstPictureOpened;
}

void AdMobAdsManager::LoadBanner() {
    const bool canShow = CanShowBanner();
    Log::Info("{}Try show banner ad. Can show - {}", TAG, BoolText(canShow));
    if (!canShow) return;

    Log::Info("{}Load Banner Ad.", TAG);
    if (_bannerView) Log::Info("{}Destroying banner ad.", TAG);
    // Destroys the old banner before the new one is created. Assignment alone would create the
    // second while the first still exists.
    _bannerView.reset();
    _bannerView = Network().CreateBanner();
    // The size is published before the load, so the layout does not wait for the ad to arrive.
    GameSettings().SetBannerSize(GetApplication().isEditor ? kEditorBannerHeight : _bannerView->HeightInPixels());

    Log::Info("{}Load Banner ad.", TAG);
    _bannerView->Load(MakeRequest(Units().banner), *this, [](const AdError* error) {
        if (error) {
            Log::Error("{}Banner Failed To Load! Code: {}. Message: {}.", TAG, error->code, error->message);
        } else {
            Log::Info("{}Banner Loaded", TAG);
        }
    });
}

// Does nothing while there is no banner.
void AdMobAdsManager::HideBannerState(bool state) {
    if (!_bannerView) return;
    Log::Info("{}Hide Banner State - {}", TAG, BoolText(state));
    _bannerView->SetHidden(state);
}

void AdMobAdsManager::RefreshBanner() {
    Log::Info("{}Refresh Banner ad.", TAG);
    LoadBanner();
}

// Drops the ad in hand before asking for the next, so none is ready until the answer comes. A
// failed load is not repeated here: the next check or attempt to show starts another.
void AdMobAdsManager::LoadInterstitial() {
    if (!adsInitializationCompleted) return;
    _interstitialAd.reset();
    Log::Info("{}Load Interstitial ad.", TAG);
    const auto onLoaded = [this](AdNetwork::LoadResult result) {
        if (const auto* error = std::get_if<AdError>(&result)) {
            Log::Error("{}Interstitial Ad Failed To Load! Code: {} Message: {}.", TAG, error->code, error->message);
            return;
        }
        Log::Info("{}Interstitial ad successfully loaded.", TAG);
        _interstitialAd = std::get<std::shared_ptr<FullScreenAd>>(std::move(result));
    };
    Network().Load(FullScreenAdKind::Interstitial, MakeRequest(Units().interstitial), *this, onLoaded);
}

bool AdMobAdsManager::CanShowInterstitialAd() {
    if (!adsInitializationCompleted || !GameSettings().isFirstPictureOpened) return false;
    if (!IsReady(_interstitialAd)) {
        LoadInterstitial();
        return false;
    }
    // Both a closed interstitial and an earned reward restart this pause. With a timeout of 120
    // seconds and the last ad at 12:00:00, the answer is true from 12:02:00 on.
    return GetClock().LocalNow() - lastTimeVideoAdShowed >= std::chrono::duration<double>(config.videoAdTimeoutSecs);
}

void AdMobAdsManager::ShowInterstitial(Action onClosed) {
    Log::Info("{}Try show interstitial ad.", TAG);
    // The common ending, whether the ad was closed, failed or was never ready. onClosed runs in
    // each case, so the caller can always carry on from it.
    const auto end = [this, onClosed = std::move(onClosed)] {
        ResumeSoundAfterAd();
        LoadInterstitial();
        Run(onClosed);
    };
    if (!IsReady(_interstitialAd)) {
        if (adsInitializationCompleted)
            Log::Error("{}Interstitial ad is not ready yet. Request new interstitial ad.", TAG);
        end();
        return;
    }

    Log::Info("{}Show interstitial ad.", TAG);
    GameManager::Instance->soundVibroManager->StopSound();
    // Shared, because the two callbacks below hold separate copies of their captures.
    // std::exchange returns the old value, so the first report gets through and later ones stop.
    const auto hasEnded = std::make_shared<bool>(false);
    Platform::FullScreenAdEvents events;
    events.onClosed = [this, hasEnded, end] {
        if (std::exchange(*hasEnded, true)) return;
        Log::Info("{}Interstitial ad full screen content closed. Request new Interstitial Ad.", TAG);
        // Only a real showing restarts the pause; a failure to show leaves the time as it was.
        UpdateLastTimeVideoAdShowed();
        end();
    };
    events.onFailedToShow = [hasEnded, end](const AdError& error) {
        if (std::exchange(*hasEnded, true)) return;
        Log::Error("{}Interstitial ad failed to open full screen content with error : {}. Request new Interstitial Ad.",
                   TAG, error.message);
        end();
    };
    // Empties the member before Show begins, so the ad cannot be used twice, and an ad loaded by a
    // callback during Show is not wiped out afterwards.
    std::exchange(_interstitialAd, nullptr)->Show(*this, std::move(events));
}

void AdMobAdsManager::LoadRewarded() {
    if (!adsInitializationCompleted) return;
    _rewardedAd.reset();
    const auto onLoaded = [this](AdNetwork::LoadResult result) {
        if (const auto* error = std::get_if<AdError>(&result)) {
            Log::Error("{}Rewarded Ad failed to load an ad with error : {}", TAG, error->message);
            return;
        }
        Log::Info("{}Rewarded Ad successfully loaded.", TAG);
        _rewardedAd = std::get<std::shared_ptr<FullScreenAd>>(std::move(result));
    };
    Network().Load(FullScreenAdKind::Rewarded, MakeRequest(Units().rewarded), *this, onLoaded);
}

// One ad serves every reward type, so the type plays no part.
bool AdMobAdsManager::CanShowRewardedAd(RewardedAdType) {
    if (IsReady(_rewardedAd)) return true;
    LoadRewarded();
    return false;
}

void AdMobAdsManager::ShowRewarded(RewardedAdType type, Action onComplete, Action onClosed, Action notLoaded,
                                   const std::string&) {
    rewardedAdTypeNowShowed = type;
    Log::Info("{}Try show rewarded Ad {}.", TAG, NameOf(type));
    if (!IsReady(_rewardedAd)) {
        if (adsInitializationCompleted) {
            Log::Error("{}Rewarded Ad {} is not ready yet. Request new rewarded ad.", TAG, NameOf(type));
        }
        ResumeSoundAfterAd();
        // The load starts before notLoaded runs, so a callback that tries again finds the request
        // already made.
        LoadRewarded();
        Run(notLoaded);
        return;
    }

    // The three callbacks share this one record, which lives as long as any of them holds it.
    const auto show =
        std::make_shared<RewardedShow>(type, std::move(onComplete), std::move(onClosed), std::move(notLoaded));
    GameManager::Instance->soundVibroManager->StopSound();
    Platform::FullScreenAdEvents events;
    events.onRewarded = [this, show] { OnRewardEarned(*show); };
    events.onClosed = [this, show] { OnRewardedClosed(show); };
    events.onFailedToShow = [this, show](const AdError& error) { OnRewardedFailed(*show, error); };
    std::exchange(_rewardedAd, nullptr)->Show(*this, std::move(events));
}

// Pays out at most once. It does not load the next ad, because the video may still be on screen;
// OnRewardedClosed does that.
void AdMobAdsManager::OnRewardEarned(RewardedShow& show) {
    if (std::exchange(show.hasOutcome, true)) return;
    ResumeSoundAfterAd();
    UpdateLastTimeVideoAdShowed();
    GameSettings().IncrementRewardedWatched();
    Log::Info("{}Rewarded Ad completed. Request new rewarded Ad.", TAG);
    Run(show.onComplete);
}

void AdMobAdsManager::OnRewardedClosed(const std::shared_ptr<RewardedShow>& show) {
    if (std::exchange(show->hasLeftScreen, true)) return;
    Log::Info("{}Rewarded Ad {} full screen content closed. Load new ad.", TAG, NameOf(show->type));
    ResumeSoundAfterAd();
    // The close alone does not tell whether a reward is still coming. One that arrives 0.3 s later
    // runs onComplete, and the timer then skips onClosed. With none after 0.5 s, onClosed runs and
    // a later reward is ignored. The captured pointer keeps the record alive during the wait.
    WaitAndDoAction(kLateRewardSeconds, [this, show] {
        if (!std::exchange(show->hasOutcome, true)) Run(show->onClosed);
        LoadRewarded();
    });
}

// Shares hasLeftScreen with the close, so just one of the two is handled. There is no wait here:
// notLoaded runs at once, unless a reward has already settled the outcome.
void AdMobAdsManager::OnRewardedFailed(RewardedShow& show, const AdError& error) {
    if (std::exchange(show.hasLeftScreen, true)) return;
    Log::Error("{}Rewarded Ad {} failed to open full screen content with error : {}", TAG, NameOf(show.type),
               error.message);
    ResumeSoundAfterAd();
    if (!std::exchange(show.hasOutcome, true)) Run(show.notLoaded);
    LoadRewarded();
}

}  // namespace Tessarune::Core
