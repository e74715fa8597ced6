#pragma once

#include "engine/scene/Component.h"

namespace Tessarune::Menu {

class TabsManager;

/// Starts the menu once there is a catalogue, and tidies up after it. It lives with the menu scene.
class MenuManager : public Component {
public:
    Handle<TabsManager> tabsManager;

    /// Builds the tabs and starts the catalogue updater, on whose first pass the pages are made.
    void Init();
    void SetInitValues();
    void ClearCachedSharedImages();

    void OnStart() override;
    void OnDisabled() override;
};

/// Marks the menu's canvas.
class MenuUiManager : public Component {};

}  // namespace Tessarune::Menu
