#pragma once

#include "core/dialogs/DialogManager.h"
#include "core/ui/SceneExit.h"
#include "engine/scene/Component.h"

namespace Tessarune {
class Label;
}

namespace Tessarune::Coloring {

class GeneralColoringManager;

/// Leaves the colouring scene for the menu: it saves the work, then brings up the cover and, when one is due, an ad.
class BackButton : public Component, public SceneExit {
public:
    /// Without it nothing is saved.
    Handle<GeneralColoringManager> coloringManager;
    /// Shown in place of leaving when the work could not be saved. Without it the scene is left all the same.
    Handle<Dialogs::DialogManager> notSavedDialog;
    /// Its explanation, which says whether the device is full or the folder cannot be written.
    Handle<Label> notSavedText;
    Event<> onBackButtonClickOnColoring;

    void OnBackButtonClick() override;
    /// Leaves, with whatever the last save that worked has kept.
    void LeaveWithoutSaving();

private:
    void Leave();
};

}  // namespace Tessarune::Coloring
