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

/// The flags that the game and the authors' tool share, and what they mean for the window and the engine.
struct LaunchFlags {
    std::string dataFolder;
    std::vector<std::string> configFiles;
    std::string size;
    std::string safeArea;
    std::string language;

    /// `folderName` is the default data folder's name under the user's data home.
    void AddTo(CLI::App& program, std::string_view folderName);

    /// Both throw one clear line for a bad value or file.
    WindowOptions ForWindow(std::string title) const;
    /// The screen still needs its size from the window.
    EngineOptions ForEngine() const;
};

}  // namespace Tessarune
