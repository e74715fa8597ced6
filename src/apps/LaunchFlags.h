#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/window/Window.h"

namespace CLI {
class App;
}

namespace Tessarune {

/// The flags of the game and the authors' tool, and what they mean for the window and the engine. Those that a program
/// does not offer keep their defaults.
struct LaunchFlags {
    std::string dataFolder;
    std::vector<std::string> configFiles;
    std::string size;
    std::string safeArea;
    std::string language;

    /// The data folder, which both have: `folderName` is its default name under the user's data home.
    void AddTo(CLI::App& program, std::string_view folderName);
    /// The game's own: its settings, the shape of its screen, a notch and its language.
    void AddGameFlags(CLI::App& program);

    /// Both throw one clear line for a bad value or file.
    WindowOptions ForWindow(std::string title) const;
    /// The screen still needs its size from the window.
    EngineOptions ForEngine() const;
};

}  // namespace Tessarune
