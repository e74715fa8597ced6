#pragma once

#include <string>

namespace Tessarune {

/// The names under which the scenes are registered with the stage.
struct ScenesConfig {
    std::string startScene;
    std::string menuScene;
    std::string coloringScene;
    /// Exists in the authors' tool only.
    std::string preparationScene;

    /// From the settings under "scenes".
    static ScenesConfig FromSettings();
};

}  // namespace Tessarune
