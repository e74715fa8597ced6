#include <gmock/gmock.h>

#include <climits>

#include "engine/storage/FolderLock.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Settings.h"
#include "support/DiskFaults.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Tessarune {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Storage, AWriteThatFailsAtAnyStepIsReportedAndLeavesAWholeFile) {
    using Step = Files::WriteStep;
    const TempFolder folder;
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder}) {
        Files::Write(folder / "file", "old");
        Files::SetFaultHook([failing](const Path&, Step step) { return step == failing; });
        EXPECT_THROW(Files::Write(folder / "file", "new"), FileError);
        Files::SetFaultHook({});

        EXPECT_EQ(Files::Read(folder / "file"), failing == Step::SyncFolder ? "new" : "old");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    EXPECT_THROW(Files::Write(folder / "file/below-a-file", "new"), FileError);
}

TEST(Storage, TheNextStartClearsAwayWhatAKilledWriteLeft) {
    const TempFolder folder;
    const Path file = folder / "cache/key/file.png";
    Files::Write(file, "old");
    Files::Write(folder / ".notes.tmp", "not ours");
    const auto dieWhileWriting = [&file] {
        Files::SetFaultHook([](const Path&, Files::WriteStep step) {
            if (step == Files::WriteStep::Rename) std::_Exit(0);
            return false;
        });
        Files::Write(file, "new");
    };
    const auto countFiles = [&file] {
        return std::distance(std::filesystem::directory_iterator(file.parent_path()), {});
    };
    EXPECT_EXIT(dieWhileWriting(), testing::ExitedWithCode(0), "");
    ASSERT_EQ(countFiles(), 2);

    const FolderLock lock(folder.path());
    EXPECT_EQ(countFiles(), 1);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_TRUE(Files::Exists(folder / ".notes.tmp"));
}

TEST(Storage, NamesThatCouldLeaveAFolderAreRefused) {
    for (const std::string& name : {std::string(), std::string("."), std::string(".."), std::string("a/b"),
                                    std::string("a\\b"), std::string("a\0b", 3), std::string(300, 'a')}) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
    }
    EXPECT_TRUE(Files::IsSafeName("..fox_color.png"));
}

TEST(Storage, TheStoreSurvivesARestartAndADamagedFile) {
    const TempFolder folder;
    const LogCapture log;
    const Path file = folder / "store.json";
    {
        KeyValueStore store(file);
        store.SetInt("count", 2147483645);
        store.SetFloat("height", 50);
        store.SetString("name", "Зоя");
    }
    const KeyValueStore restarted(file);
    EXPECT_EQ(restarted.GetInt("count"), 2147483645);
    EXPECT_EQ(restarted.GetFloat("height"), 50);
    EXPECT_EQ(restarted.GetString("name"), "Зоя");
    EXPECT_EQ(restarted.GetInt("name", -1), -1);

    Files::Write(file, "{\"count\": 1");
    KeyValueStore damaged(file);
    EXPECT_FALSE(damaged.HasKey("count"));
    damaged.SetInt("count", 5);
    EXPECT_EQ(Files::Read(folder / "store.json.damaged"), "{\"count\": 1");
}

TEST(Storage, AStoreWhoseFileCannotBeTakenInLeavesItAsItIs) {
    const TempFolder folder;
    const LogCapture log;
    const Path file = folder / "store.json";
    const auto changeEverything = [](KeyValueStore& store) {
        EXPECT_TRUE(store.isFileKept());
        store.SetInt("count", 5);
        store.DeleteKey("count");
        store.SetString("name", "Зоя");
        EXPECT_EQ(store.GetString("name"), "Зоя");
    };
    for (const auto& [what, text, failDisk] : KeptFileCases(file, R"({"count": 3})")) {
        SCOPED_TRACE(what);
        Files::Write(file, text);
        failDisk();
        KeyValueStore store(file);
        changeEverything(store);
        ClearDiskFaults();
        EXPECT_EQ(Files::Read(file), text);
    }

    std::filesystem::remove(file);
    std::filesystem::create_directories(file / "inside");
    KeyValueStore behindAFolder(file);
    changeEverything(behindAFolder);
    EXPECT_TRUE(std::filesystem::exists(file / "inside"));
    EXPECT_FALSE(KeyValueStore(folder / "absent.json").isFileKept());
}

TEST(Storage, StoredWholeNumbersBeyondAnIntStopAtItsLimits) {
    const TempFolder folder;
    Files::Write(folder / "store.json",
                 R"({"big": 3000000000, "small": -3000000000, "huge": 18446744073709551615, "fine": -7})");
    const KeyValueStore store(folder / "store.json");
    EXPECT_EQ(store.GetInt("big"), INT_MAX);
    EXPECT_EQ(store.GetInt("small"), INT_MIN);
    EXPECT_EQ(store.GetInt("huge"), INT_MAX);
    EXPECT_EQ(store.GetInt("fine"), -7);
}

TEST(Storage, ABadConfigurationIsRefusedWithItsNameAndTheReason) {
    const TempFolder folder;
    Settings settings;
    settings.MergeText(R"({"sample": {"limit": 2}})");
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse error"}, {"[]", "not a JSON object"}, {R"({"sample": {"limit": "two"}})", "sample.limit"}};
    for (const auto& [text, reason] : cases) {
        Files::Write(folder / "mine.json", text);
        EXPECT_THAT([&] { settings.MergeFile(folder / "mine.json"); },
                    ThrowsMessage<FileError>(testing::AllOf(HasSubstr("mine.json"), HasSubstr(reason))));
    }
}

TEST(Storage, AFolderIsHeldByOneAtATime) {
    const TempFolder folder;
    {
        const FolderLock first(folder / "data");
        EXPECT_THAT([&] { const FolderLock second(folder / "data"); }, ThrowsMessage<FileError>(HasSubstr("in use")));
    }
    EXPECT_NO_THROW(FolderLock(folder / "data"));
}

}  // namespace
}  // namespace Tessarune
