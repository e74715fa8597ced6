#pragma once

#include "menu/settings/SettingsToggle.h"

namespace Tessarune::Menu {

/// The menu's settings panel, on the object that is shown and hidden. Every tap flips a stored setting at once.
class SettingsManager : public Component {
public:
    Handle<UiRect> mainPanel;
    /// The vibration row.
    Handle<SceneObject> vibroSeparator;
    Handle<SettingsToggle> music;
    Handle<SettingsToggle> sound;
    Handle<SettingsToggle> notifications;

    void ShowSettings(bool withClickSound);
    void CloseSettings(bool withClickSound);

    void OnMusicClick();
    void OnSoundClick();
    void OnVibroClick();
    void OnNotificationsClick();
    void OnPrivacyPolicyClick();

    /// Hides the vibration row on a device that cannot vibrate.
    void RemoveVibroToggle();
    void RemoveExcessSettings() { RemoveVibroToggle(); }

    void OnCreated() override;
    void OnStart() override { RemoveVibroToggle(); }
};

}  // namespace Tessarune::Menu
