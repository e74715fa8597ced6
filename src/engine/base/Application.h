#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace Tessarune {

/// Facts about the running program, and what the game may ask of its main loop.
struct Application {
    std::string productName = "Tessarune";
    std::string identifier = "org.example.tessarune";
    /// Where progress, records and caches live.
    std::filesystem::path dataFolder;
    /// True in the authors' tool.
    bool isEditor = false;

    int targetFrameRate = 30;
    bool keepScreenAwake = false;
    bool isQuitRequested = false;
    /// Minimised, or behind another app. Frames still run then, more slowly, so a wait that is for the player to see
    /// checks this.
    bool isInBackground = false;

    /// Asked when the player closes the window; false keeps the game running, as when it asks the player something
    /// first. Without it a close quits. A signal to end quits without asking.
    std::function<bool()> mayClose;

    void Quit() { isQuitRequested = true; }
    void RequestClose() {
        if (!mayClose || mayClose()) Quit();
    }
};

Application& GetApplication();

/// The folder above the running program's own, which holds assets/, fonts/ and the packed content/.
const std::filesystem::path& InstallFolder();

/// A file under assets/.
std::filesystem::path AssetPath(const std::filesystem::path& relative);

}  // namespace Tessarune
