/*
 * Repeats one save again and again, failing its first file operation, then its second, and so on,
 * until a run gets through with nothing failed. After each run the files on disk must still parse,
 * and the tap is either wholly saved or not at all.
 */
#include <nlohmann/json.hpp>

#include "engine/image/Png.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

TEST_F(PlayerStory, WhicheverFileOperationOfASaveFailsEveryFileStaysWhole) {
    const Path data = player.dataFolder.path();
    const auto savedTaps = [&] { return Json::parse(Files::Read(data / "11/tulip_color_free.txt"))["taps"].size(); };
    player.OpenPicture("tulip_color");
    const int region = player.LargestRegions(1).front();
    player.TapRegion(region);
    player.RestartGame();

    int failing = 0;
    for (bool hasFailed = true; hasFailed; ++failing) {
        SCOPED_TRACE(failing);
        const std::size_t before = savedTaps();
        player.OpenPicture("tulip_color");
        ASSERT_NE(player.ColorOfRegion(region), kWhite);
        player.TapRegion(region);

        // Writes run on workers too.
        std::atomic<int> operations = 0;
        Files::SetFaultHook([&](const Path&, Files::WriteStep) { return operations++ == failing; });
        player.QuitGame();
        Files::SetFaultHook({});
        // With 15 operations, numbered 0 to 14, the run with failing at 15 counts 15, and 15 > 15
        // ends the loop. The last increment then leaves failing at 16, which is why the check
        // below asks for more than 15.
        hasFailed = operations > failing;

        EXPECT_THAT(savedTaps(), testing::AnyOf(before, before + 1));
        EXPECT_TRUE(Png::Decode(Files::Read(data / "11/tulip_color_free.png")));
        EXPECT_TRUE(Json::accept(Files::Read(data / "cdata.cd")));
        EXPECT_TRUE(Json::accept(Files::Read(data / "store.json")));
    }
    EXPECT_GT(failing, 15) << "a save writes three files at least, in five operations each";
}

}  // namespace
}  // namespace Tessarune
