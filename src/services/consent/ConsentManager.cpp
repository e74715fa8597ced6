/*
 * Runs the consent step from the status request to the start of ads and analytics. An update leads
 * to the form if one is required, and the closed form leads either to OnComplete or to
 * StartAdsWithoutAnswer. Errors also end in OnComplete, so each outcome handled here lets the game
 * go on. Both endings share wasCompleted, and the first to set it wins. The session flag
 * wasConsentCompleted is set later, when the services are about to start.
 */
#include "services/consent/ConsentManager.h"

#include "core/GameManager.h"
#include "core/ads/AdsManager.h"
#include "core/session/GameSessionData.h"
#include "platform/Device.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/iOSTrackingManager.h"

namespace Tessarune {
namespace {

using Platform::ConsentStatus;

Platform::Consent& Service() {
    return *Platform::GetDevice().consent;
}

std::string_view NameOf(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
        case ConsentStatus::Unknown:
            break;
    }
    return "Unknown";
}

}  // namespace

bool ConsentManager::isTesting() const {
    return GameManager::Instance->config.isTestingConsent;
}

// Needs both settings, so a reset setting left on has no effect once testing is off.
bool ConsentManager::resetOnLaunchApp() const {
    return isTesting() && GameManager::Instance->config.resetConsentOnLaunchApp;
}

ConsentStatus ConsentManager::status() const {
    return Service().Status();
}

// The reset has to come before the update and the CanRequestAds check, or an earlier answer would
// still count. OnComplete can run twice in one launch, first from here and again when the update
// or the form reports back; the second call returns at once.
void ConsentManager::UpdateConsentStatus() {
    if (resetOnLaunchApp()) Service().Reset();

    Platform::ConsentRequest request{.isUnderAgeOfConsent = false};
    if (isTesting()) {
        DebugLog("Testing mode enabled.");
        request.debugSettings = {.geography = Platform::ConsentDebugSettings::Geography::EuropeanEconomicArea};
    }
    DebugLog("Try update status...");
    Service().Update(request, *this, [this](const auto& error) { OnConsentInfoUpdated(error); });

    // A player who has answered before need not wait for the update.
    if (Service().CanRequestAds()) OnComplete();
}

void ConsentManager::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        OnError(*error);
        return;
    }
    DebugLog(fmt::format("Consent info updated. Status --> {}", NameOf(status())));
    Service().ShowFormIfRequired(*this, [this](const auto& formError) { OnFormClosed(formError); });
}

void ConsentManager::OnFormClosed(const std::optional<std::string>& error) {
    if (error) {
        OnError(*error);
    } else if (Service().CanRequestAds()) {
        OnComplete();
    } else {
        StartAdsWithoutAnswer();
    }
}

void ConsentManager::StartAdsWithoutAnswer() {
    if (std::exchange(wasCompleted, true)) return;
    DebugLog("No answer. Ads without personal data, and no analytics in this launch.");
    // The splash waits for this step's end, whatever its outcome.
    GameSessionData::wasConsentCompleted = true;
    // The metadata is set before the ads start, so that they start with the refusal in place.
    Platform::Device& device = Platform::GetDevice();
    device.ads->SetConsentMetadata("gdpr.consent", false);
    device.ads->SetConsentMetadata("privacy.consent", false);
    device.analytics->SetCollectionAllowed(false);
    GameManager::Instance->adsManager()->Init();
}

void ConsentManager::OnError(const std::string& error) {
    Log::Error("{}{}", TAG, error);
    OnComplete();
}

// The flag is set before the tracking request, so a consent callback that arrives while that
// request is open cannot start the services a second time.
void ConsentManager::OnComplete() {
    if (std::exchange(wasCompleted, true)) return;
    DebugLog("Finish.");
    const Handle<iOSTrackingManager> tracking = GameManager::Instance->iOSTrackingManager;
    if (tracking && tracking->NeedRequest()) {
        tracking->RequestAuthorizationTracking(Bind([this] { InitComplete(); }));
    } else {
        InitComplete();
    }
}

void ConsentManager::InitComplete() {
    DebugLog("Initialize Ads And Analytics");
    GameSessionData::wasConsentCompleted = true;

    // CanRequestAds decides only whether the flow may go on; HasAgreed decides what the services
    // may do. After a refusal both still get their Init call, but collection is off and
    // FirebaseManager drops each event.
    const bool agreed = Service().HasAgreed();
    Platform::Device& device = Platform::GetDevice();
    device.ads->SetConsentMetadata("gdpr.consent", agreed);
    device.ads->SetConsentMetadata("privacy.consent", agreed);
    device.analytics->SetCollectionAllowed(agreed);

    GameManager::Instance->adsManager()->Init();
    GameManager::Instance->analytics->Init();
}

}  // namespace Tessarune
