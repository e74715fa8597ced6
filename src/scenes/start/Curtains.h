#pragma once

#include "core/ui/SceneTransitionManager.h"
#include "core/ui/SplashScreenManager.h"

/// The two layers that hide the whole screen. Each is a canvas of its own.
namespace Tessarune::Scenes {

/// "Cover", with its "AdNotice".
Common::SceneTransitionManager& BuildCover(SceneObject& parent);

/// "Splash", with its "Logo" and "Loading" label.
Common::SplashScreenManager& BuildSplash(SceneObject& parent);

}  // namespace Tessarune::Scenes
