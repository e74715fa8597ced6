/*
 * Plays what happens when files the player already has cannot be read. Each story first makes real
 * files by colouring one region and quitting, then installs a read fault and starts the game
 * again. The game must name the kind of record that failed, keep running on what it holds in
 * memory and leave the unreadable file exactly as it was, with no copy set aside. Faults are
 * lifted before the story reads the files back, because the hook would fail those reads too.
 */
#include "core/GameManager.h"
#include "core/progress/SavedData.h"
#include "core/utils/CommonUtils.h"
#include "support/DiskFaults.h"
#include "support/Player.h"

namespace Tessarune {
namespace {

// Also the name of the subfolder where the fox's colours are kept, as in 10/fox_color_free.txt.
constexpr int kAnimals = 10;
constexpr const char* kFox = "fox_color";

class UnreadableFilesStory : public PlayerStory {
protected:
    Path DataFile(std::string_view name) const { return player.dataFolder / name; }

    /// Colours one region of the fox and leaves the game, so that every file a player has is on the disk.
    void PlayAFirstRun() {
        player.OpenPicture(kFox);
        region = player.LargestRegions(1).front();
        player.TapRegion(region);
        player.QuitGame();
    }

    /// The files of the data folder that a run has set aside.
    std::vector<Path> CopiesAside() const {
        std::vector<Path> copies;
        // Goes into subfolders too, since the colours of pictures lie below the data folder and
        // not directly in it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(player.dataFolder.path())) {
            if (entry.path().string().find(".damaged") != std::string::npos) copies.push_back(entry.path());
        }
        return copies;
    }

    // The region filled in the first run. It has a meaning only after PlayAFirstRun, and lets a
    // later run ask whether its colour survived.
    int region = 0;
};

TEST_F(UnreadableFilesStory, ProgressAndSettingsThatCannotBeReadAreLeftAsTheyWereAndThePlayerIsToldOnce) {
    PlayAFirstRun();
    const Path progress = DataFile("cdata.cd");
    const Path store = DataFile("store.json");
    // Both files are read before the hook is set, as these reads would fail afterwards.
    const std::string progressBefore = Files::Read(progress);
    const std::string storeBefore = Files::Read(store);
    Files::SetReadFaultHook([&](const Path& path) { return path == progress || path == store; });

    player.StartGame();
    // One notice for each kind of record, each saying which it is.
    for (const char* notice : {"SettingsNotSaved", "ProgressNotSaved"}) {
        player.WaitFor(fmt::format("StorageNoticeDialog/{}", notice));
        EXPECT_FALSE(player.Sees("StorageNoticeDialog/PictureNotOpened"));
        EXPECT_FALSE(player.Sees("StorageNoticeDialog/CommunityNotSaved"));
        player.Screenshot(fmt::format("storage-{}", notice));
        player.Tap("StorageNoticeDialog/Ok");
        player.RunSeconds(1);
    }
    EXPECT_FALSE(player.Sees("StorageNoticeDialog"));

    // The game plays on: the picture opens with its colours, takes a fill and goes back to the menu.
    player.OpenPicture(kFox);
    const Color32 kept = player.ColorOfRegion(region);
    // The picture's colours have a file of their own, which the hook leaves alone, so the earlier
    // fill must still show although the progress is unreadable.
    EXPECT_NE(kept, kWhite);
    // The first run filled the largest region, so the last of the two largest is one still
    // untouched.
    player.TapRegion(player.LargestRegions(2).back());
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    EXPECT_GT(GameManager::Instance->itemsData->GetFreeModeItemProgress(kAnimals, kFox), 0);
    player.RunSeconds(2);
    EXPECT_FALSE(player.Sees("StorageNoticeDialog"));
    player.QuitGame();
    ClearDiskFaults();

    // Compared as a plain truth value, so a failure does not print the contents of both files.
    EXPECT_TRUE(Files::Read(progress) == progressBefore);
    EXPECT_TRUE(Files::Read(store) == storeBefore);
    EXPECT_TRUE(CopiesAside().empty());
}

TEST_F(UnreadableFilesStory, ProgressThatCannotBeReadLaterInTheRunKeepsWhatTheRunHoldsAndIsWrittenNoMore) {
    PlayAFirstRun();
    const Path progress = DataFile("cdata.cd");
    // Atomic, so that the hook can read the flag from whichever thread does the reading while the
    // story changes it.
    std::atomic<bool> isFailing = false;
    Files::SetReadFaultHook([&](const Path& path) { return isFailing && path == progress; });
    player.StartGame();
    player.OpenPicture(kFox);
    player.TapRegion(player.LargestRegions(2).back());
    // Read well at the start, the file fails when the menu reads it again.
    isFailing = true;
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    player.WaitFor("StorageNoticeDialog/ProgressNotSaved");
    player.Tap("StorageNoticeDialog/Ok");
    isFailing = false;
    // Taken once reading works again. From here the file must not change, although the run goes on
    // colouring and the disk is sound: writing over a record that failed to load could lose what
    // it held.
    const std::string atFailure = Files::Read(progress);

    // Asks the game afresh at each call, so the same check serves right after the failure and
    // again after more colouring.
    const auto started = [] {
        std::vector<std::string> names;
        for (const ColoredItem& item : GameManager::Instance->itemsData->GetStartedItems())
            names.push_back(item.itemName);
        return names;
    };
    EXPECT_THAT(started(), testing::Contains(kFox));
    player.OpenPicture(kFox);
    // The two largest regions are filled by now, so the third is taken.
    player.TapRegion(player.LargestRegions(3).back());
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    EXPECT_THAT(started(), testing::Contains(kFox));
    EXPECT_GT(GameManager::Instance->itemsData->GetFreeModeItemProgress(kAnimals, kFox), 0);
    player.QuitGame();
    Files::SetReadFaultHook({});
    EXPECT_TRUE(Files::Read(progress) == atFailure);
}

TEST_F(UnreadableFilesStory, OnlyTheCommunityRecordUnreadableIsToldAsThatAndProgressIsStillSaved) {
    PlayAFirstRun();
    const Path rated = DataFile("rated_img_data.json");
    // A valid record is put there first, so that there is a file whose reading can fail and whose
    // contents can be compared at the end.
    Files::Write(rated, R"({"images":[]})");
    Files::SetReadFaultHook([&](const Path& path) { return path == rated; });
    player.StartGame();
    player.WaitFor("StorageNoticeDialog/CommunityNotSaved");
    EXPECT_FALSE(player.Sees("StorageNoticeDialog/ProgressNotSaved"));
    EXPECT_FALSE(player.Sees("StorageNoticeDialog/SettingsNotSaved"));
    player.Tap("StorageNoticeDialog/Ok");
    player.RunSeconds(1);
    EXPECT_FALSE(player.Sees("StorageNoticeDialog"));

    player.OpenPicture("tulip_color");
    player.TapRegion(player.LargestRegions(1).front());
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    player.QuitGame();
    ClearDiskFaults();
    // Parsed from the file and not asked of the game, which proves that the new picture reached
    // the disk while the community record was out of reach.
    EXPECT_TRUE(SavedData::FromJson(Files::Read(DataFile("cdata.cd"))).IsFreeModeItemWasStarted(11, "tulip_color"))
        << "progress is saved";
    EXPECT_EQ(Files::Read(rated), R"({"images":[]})");
}

TEST_F(UnreadableFilesStory, APictureWhoseColoursCannotBeReadIsNotOpenedAndThePlayerIsTold) {
    PlayAFirstRun();
    const Path file = DataFile("10/fox_color_free.txt");
    const std::string whole = Files::Read(file);
    for (const auto& [what, text, failDisk] : KeptFileCases(file, whole)) {
        SCOPED_TRACE(what);
        Files::Write(file, text);
        player.StartGame();
        // The disk fails only after the game has started, so the launch is undisturbed and the
        // fault meets the opening of the picture.
        failDisk();
        // The loader is called directly and the story then waits for the menu, because the
        // colouring scene must not come up.
        CommonUtils::LoadColoringScene(kAnimals, kFox);
        player.WaitForScene("MenuScene");
        player.WaitFor("StorageNoticeDialog/PictureNotOpened");
        EXPECT_FALSE(player.Sees("StorageNoticeDialog/ProgressNotSaved"));
        // The case's name is cut at its first comma to form the file name; without a comma, find
        // gives npos and the whole name is used.
        player.Screenshot(fmt::format("storage-picture-not-opened-{}", what.substr(0, what.find(','))));
        player.Tap("StorageNoticeDialog/Ok");
        player.QuitGame();
        ClearDiskFaults();
        // The file must still hold the text written for this case, even where that text is
        // damaged: the game neither repairs nor replaces it.
        EXPECT_TRUE(Files::Read(file) == text);
        EXPECT_TRUE(CopiesAside().empty());
    }
}

}  // namespace
}  // namespace Tessarune
