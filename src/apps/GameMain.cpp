/*
 * Parses the command line and runs the game in a desktop window until that window's loop returns.
 * The parsed flags become engine and window options, which Play uses to build the window, the
 * engine and the game in that order.
 */
#include <nlohmann/json.hpp>

#include "CommandLine.h"
#include "apps/LaunchFlags.h"
#include "engine/storage/FolderLock.h"
#include "platform/desktop/DesktopDevice.h"
#include "scenes/Game.h"

namespace Tessarune {
namespace {

void Play(const LaunchFlags& flags, const std::string& picture) {
    EngineOptions options = flags.ForEngine();
    if (!picture.empty()) {
        if (picture.find('/') == std::string::npos) throw std::runtime_error("--open takes CATEGORY/NAME");
        options.settings.MergeText(Json{{"open", picture}}.dump());
    }
    const WindowOptions windowOptions = flags.ForWindow(options.application.productName);
    // Held until Play returns, and released last but for the options, after the game, engine and
    // window are destroyed.
    const FolderLock lock(options.application.dataFolder);

    Window window(windowOptions);
    // The engine takes the size the window really got, so the window must exist before the options
    // are moved into the engine.
    options.screen.width = window.size().x;
    options.screen.height = window.size().y;
    SystemClock clock;
    Engine engine(std::move(options), clock);
    const Game game(Platform::MakeDesktopDevice());
    window.Run(engine);
}

}  // namespace
}  // namespace Tessarune

int main(int argumentCount, char** arguments) {
    CLI::App program("Tessarune, a tap-to-fill colouring game", "tessarune");
    Tessarune::LaunchFlags flags;
    flags.AddTo(program, "tessarune");
    flags.AddGameFlags(program);
    std::string picture;
    program.add_option("--open", picture, "Start colouring this picture, such as animals/fox_color")
        ->type_name("CATEGORY/NAME");
    program.callback([&] { Tessarune::Play(flags, picture); });
    return Tessarune::RunCommandLine(program, argumentCount, arguments);
}
