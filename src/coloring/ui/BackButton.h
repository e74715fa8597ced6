#pragma once

#include "core/ui/SceneExit.h"
#include "engine/scene/Component.h"

namespace Tessarune::Coloring {

class GeneralColoringManager;

/// Leaves the colouring scene for the menu: it saves the work, then brings up the cover and, when one is due, an ad.
class BackButton : public Component, public SceneExit {
public:
    /// Without it nothing is saved.
    Handle<GeneralColoringManager> coloringManager;
    Event<> onBackButtonClickOnColoring;

    void OnBackButtonClick() override;
};

}  // namespace Tessarune::Coloring
