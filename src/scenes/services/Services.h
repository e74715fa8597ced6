#pragma once

namespace Tessarune {
class GameManager;
}

namespace Tessarune::Scenes {

/// Gives the root object its consent, ads, analytics and reminders, and the screens that they need on a desktop.
void BuildServices(GameManager& game);

}  // namespace Tessarune::Scenes
