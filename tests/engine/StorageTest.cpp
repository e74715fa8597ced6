/*
 * Stages failures on a real disk and checks what the storage code leaves behind. Each test works
 * in a TempFolder of its own, writes through Files, KeyValueStore, Settings or FolderLock, and
 * then reads the folder back. Faults come in through hooks that the whole process shares, so a
 * test removes its hook before it goes on, or sets it in a child process that exits. The children
 * also stand in for a program killed halfway through a write.
 */
#include <gmock/gmock.h>

#include <climits>
#include <set>
#include <thread>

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
    // The hook returns true for exactly one step per round, so each step's failure is seen alone.
    // The file is reset to "old" first, while no hook is set.
    for (const Step failing : {Step::Create, Step::Write, Step::Sync, Step::Rename, Step::SyncFolder}) {
        Files::Write(folder / "file", "old");
        Files::SetFaultHook([failing](const Path&, Step step) { return step == failing; });
        EXPECT_THROW(Files::Write(folder / "file", "new"), FileError);
        Files::SetFaultHook({});

        // By SyncFolder the rename has already happened, so the write throws although the new text
        // is in place. A failure at an earlier step leaves the old text.
        EXPECT_EQ(Files::Read(folder / "file"), failing == Step::SyncFolder ? "new" : "old");
        // One entry means that the failed write took its temporary file away again.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    }
    // Here the parent is a regular file, so no folder can be made for the new one.
    EXPECT_THROW(Files::Write(folder / "file/below-a-file", "new"), FileError);
}

TEST(Storage, TheNextStartClearsAwayWhatAKilledWriteLeft) {
    const TempFolder folder;
    const Path file = folder / "cache/key/file.png";
    Files::Write(file, "old");
    // Ends in .tmp but carries no process number, so the sweep must not take it for a
    // half-finished write.
    Files::Write(folder / ".notes.tmp", "not ours");
    const auto dieWhileWriting = [&file] {
        Files::SetFaultHook([](const Path&, Files::WriteStep step) {
            // _Exit runs no destructors, so the temporary file stays as it would after a kill. If
            // the Rename step never came, the child would not exit here and EXPECT_EXIT would
            // fail.
            if (step == Files::WriteStep::Rename) std::_Exit(0);
            return false;
        });
        Files::Write(file, "new");
    };
    const auto countFiles = [&file] {
        return std::distance(std::filesystem::directory_iterator(file.parent_path()), {});
    };
    // The write runs in a child process, so its hook is not set in this one.
    EXPECT_EXIT(dieWhileWriting(), testing::ExitedWithCode(0), "");
    ASSERT_EQ(countFiles(), 2);

    // Taking the lock is what sweeps here. The leftover lies two folders down, so the sweep has to
    // descend.
    const FolderLock lock(folder.path());
    EXPECT_EQ(countFiles(), 1);
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_TRUE(Files::Exists(folder / ".notes.tmp"));
}

TEST(Storage, TheSweepLeavesWhatARunningProgramWritesAndNamesThatAreNotOurs) {
    const TempFolder folder;
    // No process has a number this high, so these writes were killed; this process is still writing its own.
    const std::vector<std::string> killed = {".a.png.4194305-1.tmp", ".b.4194305-2.tmp", "..c.tmp.4194305-3.tmp"};
    const std::string running = fmt::format(".d.json.{}-4.tmp", getpid());
    // Twenty digits overflow even 64 bits, so the number cannot be read as a process and the file
    // must stay.
    const std::string notAProcess = ".e.png.99999999999999999999-5.tmp";
    // Many of them, so that some come after the overlong number in whatever order the folder lists them.
    std::vector<std::string> moreKilled;
    for (int number = 0; number < 30; ++number) moreKilled.push_back(fmt::format(".f{}.png.4194305-9.tmp", number));
    for (const std::string& name : {running, notAProcess, std::string(".notes")}) Files::Write(folder / name, "x");
    for (const auto& names : {killed, moreKilled}) {
        for (const std::string& name : names) Files::Write(folder / "album" / name, "half");
    }
    // Lies among files that must go: a sweep that gave up at the unreadable number would leave
    // some of those behind.
    Files::Write(folder / "album" / notAProcess, "x");

    Files::RemoveUnfinishedWrites(folder.path());
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.path())) {
        if (entry.is_regular_file()) left.insert(entry.path().lexically_relative(folder.path()));
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre(running, notAProcess, ".notes", "album/" + notAProcess));
}

TEST(Storage, AFaultHookIsNeverCalledOnceItsRemovalHasReturned) {
    const TempFolder folder;
    std::atomic<bool> isInHook = false;
    std::atomic<int> callsAfterRemoval = 0;
    std::atomic<bool> isRemoved = false;
    // The 50 ms pause makes it likely that the removal below arrives while a call is still
    // running, which is the case at stake.
    Files::SetFaultHook([&](const Path&, Files::WriteStep) {
        if (isRemoved) ++callsAfterRemoval;
        isInHook = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        isInHook = false;
        return false;
    });
    std::jthread writer([&folder] {
        // Each write passes several steps, so many more hook calls would follow the removal if it
        // did not take effect.
        for (int count = 0; count < 4; ++count) Files::Write(folder / "file", "x");
    });
    while (!isInHook) std::this_thread::yield();
    // Has to wait for the running call. The hook refers to locals of this test, so a call that
    // outlasted the removal could touch them after they are gone.
    Files::SetFaultHook({});
    isRemoved = true;
    EXPECT_FALSE(isInHook);
    // Joined before the count is read, so that the steps of the remaining writes have had their
    // chance to call the hook.
    writer.join();
    EXPECT_EQ(callsAfterRemoval, 0);
}

TEST(Storage, AReadHookMayWriteAndAWriteHookMayRead) {
    const TempFolder folder;
    Files::Write(folder / "file", "old");
    // Runs in a child process: a deadlock then ends with the alarm's signal instead of exit code
    // 0, and the test fails rather than hangs.
    const auto readAndWriteInHooks = [&folder] {
        alarm(10);  // a hook that waits for the lock of its own call never ends
        Files::SetReadFaultHook([&folder](const Path& path) {
            // The name check stops the recursion. Reading "file" writes "note", and the write hook
            // ignores that name; writing "other" reads "note", which this hook ignores.
            if (path.filename() == "file") Files::Write(folder / "note", "read");
            return false;
        });
        Files::SetFaultHook([&folder](const Path& path, Files::WriteStep) {
            if (path.filename() == "other") Files::TryRead(folder / "note");
            return false;
        });
        if (Files::Read(folder / "file") == "old") Files::Write(folder / "other", "x");
        Files::SetReadFaultHook({});
        Files::SetFaultHook({});
        std::_Exit(Files::Read(folder / "note") == "read" ? 0 : 1);
    };
    EXPECT_EXIT(readAndWriteInHooks(), testing::ExitedWithCode(0), "");
}

TEST(Storage, NamesThatCouldLeaveAFolderAreRefused) {
    // The length 3 keeps the zero byte inside the name; without it the string would end at "a",
    // which is a fine name. 300 letters exceed the 255 bytes that common Linux file systems allow.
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
        // Too precise for a float, whose neighbours here lie 128 apart: stored as one, it would
        // come back as 2147483648.
        store.SetInt("count", 2147483645);
        store.SetFloat("height", 50);
        store.SetString("name", "Зоя");
    }
    const KeyValueStore restarted(file);
    EXPECT_EQ(restarted.GetInt("count"), 2147483645);
    EXPECT_EQ(restarted.GetFloat("height"), 50);
    EXPECT_EQ(restarted.GetString("name"), "Зоя");
    // A value of another type counts as missing, so the caller's default comes back.
    EXPECT_EQ(restarted.GetInt("name", -1), -1);

    Files::Write(file, "{\"count\": 1");
    KeyValueStore damaged(file);
    EXPECT_FALSE(damaged.HasKey("count"));
    // The change must not cost the user the unreadable text, which is looked for under the
    // .damaged name next.
    damaged.SetInt("count", 5);
    EXPECT_EQ(Files::Read(folder / "store.json.damaged"), "{\"count\": 1");
}

TEST(Storage, AStoreWhoseFileCannotBeTakenInLeavesItAsItIs) {
    const TempFolder folder;
    const LogCapture log;
    // The changes must work in memory for the rest of the run although none may reach the file.
    const auto changeEverything = [](KeyValueStore& store) {
        EXPECT_TRUE(store.isFileLeftAlone());
        store.SetInt("count", 5);
        store.DeleteKey("count");
        store.SetString("name", "Зоя");
        EXPECT_EQ(store.GetString("name"), "Зоя");
    };
    // A file once left alone stays so for the run, so each case has a file of its own.
    for (const std::size_t index : {0u, 1u}) {
        const Path file = folder / fmt::format("store-{}.json", index);
        const std::vector<KeptFileCase> cases = KeptFileCases(file, R"({"count": 3})");
        const auto& [what, text, failDisk] = cases[index];
        SCOPED_TRACE(what);
        Files::Write(file, text);
        failDisk();
        KeyValueStore store(file);
        changeEverything(store);
        ClearDiskFaults();
        EXPECT_EQ(Files::Read(file), text);
        // The disk works again by now, yet a second store on the same path must still keep its
        // hands off the file.
        KeyValueStore later(file);
        changeEverything(later);
        EXPECT_EQ(Files::Read(file), text);
    }

    const Path file = folder / "store.json";
    // A folder sits where the file should be, with something inside that must survive.
    std::filesystem::create_directories(file / "inside");
    KeyValueStore behindAFolder(file);
    changeEverything(behindAFolder);
    EXPECT_TRUE(std::filesystem::exists(file / "inside"));
    EXPECT_FALSE(KeyValueStore(folder / "absent.json").isFileLeftAlone());
}

TEST(Storage, StoredWholeNumbersBeyondAnIntStopAtItsLimits) {
    const TempFolder folder;
    // The value of "huge" is 2^64 - 1. Read as a signed 64-bit number it would turn into -1, so
    // clamping has to happen before any such conversion.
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
    // The third text is valid JSON, but its limit is a string where the settings already hold the
    // number 2, so the message must name the full key.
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
    // The first lock ended with its block, so the folder must be free again.
    EXPECT_NO_THROW(FolderLock(folder / "data"));
}

}  // namespace
}  // namespace Tessarune
