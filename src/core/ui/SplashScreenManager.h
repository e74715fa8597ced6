#pragma once

#include "engine/ui/CanvasGroup.h"

namespace Tessarune::Common {

/// Covers the start of the game until the asset catalogue, the consent flow and the catalogue are all done, then fades
/// out and destroys itself. Scenes reach it through CommonUiManager.
class SplashScreenManager : public Component {
public:
    bool skipInEditor = false;
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> logo;
    /// Appears when start-up takes long.
    Handle<SceneObject> loadingText;
    /// An extra wait before the loading text.
    float delaySec = 0;
    float imageHidingTime = 0.5f;
    float imageHidingDelay = 1;

    Event<> onHidden;

    /// Only the first call starts the wait.
    void PlayDemoAndHideSplashScreen();
    /// Ends the splash at once.
    void OnHidden();

    void OnStart() override;

private:
    Routine HideWhenReady();
    Routine ShowLoadingTextLater();

    bool _isHidden = false;
};

}  // namespace Tessarune::Common
