#pragma once

#include "core/config/AudioConfig.h"
#include "core/config/GameConfig.h"
#include "engine/scene/Component.h"

namespace Tessarune {

class AnalyticsManager;
class CommonUiManager;
class ConsentManager;
class iOSTrackingManager;
class NotificationsManager;
class NoticeToast;

namespace Core {
class AdsManager;
class MusicManager;
class SoundsVibroManager;
}  // namespace Core

/// The part of the root object that holds the configuration and the services that any game of ours needs.
class GameManagerCore : public Component {
public:
    GameConfig config = GameConfig::FromSettings();
    /// Shared by the music and the sounds.
    AudioConfig audioConfig;

    Handle<Core::AdsManager> googlePlayAdsManager;
    Handle<Core::AdsManager> appGalleryAdsManager;
    /// May be absent.
    Handle<NotificationsManager> notificationsManager;
    Handle<Core::MusicManager> musicManager;
    Handle<Core::SoundsVibroManager> soundVibroManager;
    Handle<ConsentManager> consentManager;
    Handle<Tessarune::iOSTrackingManager> iOSTrackingManager;
    Handle<AnalyticsManager> analytics;
    Handle<CommonUiManager> uiManager;
    /// For results that come when the screen that asked for them has gone.
    Handle<NoticeToast> noticeToast;

    /// The one for the build's market.
    const Handle<Core::AdsManager>& adsManager() const {
        return config.buildMarket == BuildMarket::AppGallery ? appGalleryAdsManager : googlePlayAdsManager;
    }

    void PlayMusic();
    /// Beside the loaded scenes.
    virtual void LoadMenuScene();

protected:
    void SetGameSettings();
    void InitConfigs();
};

}  // namespace Tessarune
