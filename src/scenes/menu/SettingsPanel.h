#pragma once

#include "menu/settings/SettingsManager.h"

namespace Tessarune::Scenes {

/// "Settings", hidden, with the rows "Music", "Sound", "Vibration", "Reminders" and "Privacy", and "Close".
Menu::SettingsManager& BuildSettingsPanel(SceneObject& canvas);

}  // namespace Tessarune::Scenes
