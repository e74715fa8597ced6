#pragma once

#include "coloring/finish/FinishScreenManager.h"
#include "engine/ui/Button.h"

namespace Tessarune::Scenes {

struct FinishButtons {
    Button& share;
    /// Unbound.
    Button& community;
};

/// Adds the sheet that slides in under the finished picture, with its buttons and the next pictures.
FinishButtons BuildFinishPanel(SceneObject& parent, Coloring::FinishScreenManager& finish, Action goToMenu);

/// Adds the hidden "ShareBubble", which fills its parent.
void BuildShareBubble(SceneObject& parent, Coloring::FinishScreenManager& finish, Button& shareButton);

}  // namespace Tessarune::Scenes
