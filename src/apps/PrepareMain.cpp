/*
 * Runs the desktop tool for preparing one picture. The parser's callback hands the flags to
 * Prepare, which checks the paths, locks the data folder, builds window, engine and scene, and
 * then stays in the window's loop. After the loop it closes the session and turns errors from that
 * last step into an exception.
 */
#include "CommandLine.h"
#include "apps/LaunchFlags.h"
#include "engine/scene/Stage.h"
#include "engine/storage/FolderLock.h"
#include "platform/desktop/DesktopDevice.h"
#include "preparation/panels/AuthorPanels.h"
#include "scenes/Game.h"
#include "scenes/preparation/PreparationScene.h"

namespace Tessarune {
namespace {

using namespace Preparation;

constexpr glm::ivec2 kWindowShape{1600, 960};
constexpr int kFrameRate = 60;

/// The build's assets/ is a link into the source tree.
Path DefaultContentFolder() {
    // The link has to be resolved before the step up: canonical follows assets/ into the source
    // tree and then takes its parent. Cancelling "assets/.." as text would end in the build folder
    // instead.
    return std::filesystem::canonical(AssetPath("..")) / "content";
}

// Paths are checked first, so a wrong one fails before a lock is taken or a window appears. Locals
// go in reverse order, so the lock is held until panels, engine and window are gone.
void Prepare(const LaunchFlags& flags, const Path& contentFolder, const std::string& picture) {
    if (!std::filesystem::is_directory(contentFolder)) throw FileError("There is no folder " + contentFolder.string());
    std::optional<PictureFiles> first;
    if (!picture.empty()) first = PictureFiles::At(picture, contentFolder);

    EngineOptions options = flags.ForEngine();
    options.application.isEditor = true;
    WindowOptions windowOptions = flags.ForWindow("Tessarune: prepare a picture");
    windowOptions.shape = kWindowShape;
    windowOptions.panelWidth = AuthorPanels::kWidth;
    const FolderLock lock(options.application.dataFolder);

    MessageLog messages;
    Window window(windowOptions);
    // The window may open smaller than asked, so the engine gets its real size, and the window
    // must exist first.
    options.screen = {window.size().x, window.size().y};
    SystemClock clock;
    Engine engine(std::move(options), clock);
    const Game game(Platform::MakeDesktopDevice(), Game::Kind::AuthorsTool);
    Scenes::LoadPreparationScene(contentFolder);
    engine.RunFrame();
    GetApplication().targetFrameRate = kFrameRate;

    AuthoringSession& session = *GetStage().FindActive<AuthoringSession>();
    if (first) session.Open(*first);
    AuthorPanels panels(window, session, messages);
    window.Run(engine, &panels);

    // Counted after the loop, so only errors from Close matter: 2 before and 3 after throws, 2 and
    // 2 passes.
    const int errorsBefore = messages.ErrorCount();
    session.Close();
    if (messages.ErrorCount() > errorsBefore) throw std::runtime_error("The picture's changes were not all saved");
}

}  // namespace
}  // namespace Tessarune

int main(int argumentCount, char** arguments) {
    CLI::App program("Prepares a picture for Tessarune: its labels, palette, preview and catalogue entry",
                     "tessarune-prepare");
    Tessarune::LaunchFlags flags;
    flags.AddTo(program, "tessarune-prepare");
    std::string picture;
    program.add_option("picture", picture, "An SVG in one of the content folder's collections")->type_name("FILE");
    std::string content;
    program
        .add_option("--content", content, "The pictures and their catalogue; the default is the source tree's content/")
        ->type_name("DIR");
    // Captures the locals by reference, which works because it runs inside RunCommandLine while
    // they are alive. The default folder is looked up only without --content, as canonical throws
    // when the path does not exist.
    program.callback([&] {
        Tessarune::Prepare(
            flags, content.empty() ? Tessarune::DefaultContentFolder() : std::filesystem::absolute(content), picture);
    });
    return Tessarune::RunCommandLine(program, argumentCount, arguments);
}
