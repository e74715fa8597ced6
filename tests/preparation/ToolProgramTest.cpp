/*
 * Runs the built tessarune-prepare program as a separate process and judges it by its exit code,
 * its output and the files it leaves behind. One test reads the help text. The other opens a
 * picture from a temporary copy of the content, waits for the log to confirm it, ends the tool
 * with a signal and compares the copy with its earlier state.
 */
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <map>
#include <thread>

#include "support/RunningProgram.h"
#include "support/SourceContent.h"

namespace Tessarune::Preparation {
namespace {

using testing::HasSubstr;
using testing::Not;

// Maps the path of each regular file below the folder to its whole text, so comparing two results
// shows a file added, removed or altered. An empty directory leaves no trace in it.
std::map<Path, std::string> FilesIn(const Path& folder) {
    std::map<Path, std::string> all;
    for (const Path& path : std::filesystem::recursive_directory_iterator(folder)) {
        if (std::filesystem::is_regular_file(path)) all[path] = Files::Read(path);
    }
    return all;
}

TEST(ToolProgramTest, HelpListsOnlyTheToolsOwnFlags) {
    RunningProgram program("tessarune-prepare", {"--help"});
    ASSERT_EQ(program.Wait(), 0);
    const std::string help = program.Output();
    for (const char* own : {"--content", "--data-dir", "picture"}) EXPECT_THAT(help, HasSubstr(own));
    for (const char* games : {"--safe-area", "--lang", "--size", "540x1170", "tablet", "--config"}) {
        EXPECT_THAT(help, Not(HasSubstr(games)));
    }
}

// The real program, on a copy of the shipped content: it opens a listed picture, and is asked to end, as a closed
// window asks it.
TEST(ToolProgramTest, LookingAtAShippedPictureWritesNothingAndStartsNoServiceOfTheGame) {
    const TempFolder folder;
    const Path content = folder / "content";
    std::filesystem::copy(SourceContentFolder(), content, std::filesystem::copy_options::recursive);
    const auto before = FilesIn(content);

    // These have to be set before the launch, as a process gets its environment when it starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RunningProgram tool("tessarune-prepare", {"--data-dir", folder / "data", "--content", content,
                                              content / "pictures/10 Animals/whale_color.svg"});
    // After 30 seconds the loop simply ends, and the check of the log below reports the missing
    // line.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (tool.Errors().find("Opened whale_color") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The default action of SIGTERM would kill the process, so an exit code of 0 needs a tool that
    // handles the signal and shuts down by itself.
    tool.Signal(SIGTERM);
    ASSERT_EQ(tool.Wait(), 0) << tool.Errors();
    const std::string log = tool.Output() + tool.Errors();
    EXPECT_THAT(log, HasSubstr("Opened whale_color"));

    // Comparing inside EXPECT_TRUE keeps a failure from printing the text of the whole content
    // folder.
    EXPECT_TRUE(FilesIn(content) == before) << "the content folder changed";
    for (const char* service : {"[HostController]", "[Consent]", "[Daily Free Posts]", "[Analytics]", "[Assets]"}) {
        EXPECT_THAT(log, Not(HasSubstr(service)));
    }
}

}  // namespace
}  // namespace Tessarune::Preparation
