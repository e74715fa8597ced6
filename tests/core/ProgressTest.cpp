/*
 * Checks how colouring progress is kept in a JSON file: its exact format, the order of started
 * pictures, and what survives damaged or unreadable data. Tests either change a Categories object
 * and read the file back, or write a file and load it. Two kinds of trouble are kept apart:
 * damaged text is copied aside and then replaced, while a file that could not be taken in is left
 * as it is and the run goes on in memory. ReloadSavedData hands the state of one catalogue to the
 * next, including the decision to leave the file alone.
 */
#include "core/catalogue/Categories.h"
#include "core/session/Pathes.h"
#include "support/DiskFaults.h"
#include "support/EngineTest.h"

namespace Tessarune {
namespace {

class Progress : public EngineTest {
protected:
    // Reads the disk directly, so a check cannot be satisfied by what items holds in memory.
    static std::string File() { return Files::Read(Pathes::PathToColoredData()); }

    // The same items object is loaded again and again in some tests, so each load has to replace
    // what the previous one left.
    void Load(std::string_view text) {
        Files::Write(Pathes::PathToColoredData(), text);
        items.LoadSavedData();
    }

    Categories items;
};

TEST_F(Progress, EveryChangeIsOnTheDiskInTheKnownFormat) {
    items.LoadSavedData();
    // Loading without a file must not create one; the first change does.
    EXPECT_FALSE(Files::Exists(Pathes::PathToColoredData()));

    items.SetFreeModeProgressItem(10, "fox", 95);
    items.SetItemWasFinished(10, "fox");
    items.SetUnlockedItem(11, "rose");
    // The whole text is compared, so member order, the absence of spaces and the written defaults
    // are all part of the format.
    EXPECT_EQ(File(), R"({"coloredItems":[{"collectionId":10,"itemName":"fox","byNumbersProgress":0,)"
                      R"("freeModeProgress":95,"lastColoringMode":2,"wasFinished":true,"wasInfoShowed":false,)"
                      R"("hasFreeMode":false}],"unlockedItems":[{"collectionId":11,"itemName":"rose"}],)"
                      R"("lastReceivedDate":""})");
    EXPECT_EQ(SavedData::FromJson(File()).ToJson(), File());
}

TEST_F(Progress, AbsurdNumbersAndEndlessBracketsDoNoHarm) {
    // 1e20 is a valid JSON number far above the range of int, and it is clamped to the largest int
    // instead of costing the record.
    Load(R"({"coloredItems":[{"collectionId":10,"itemName":"fox","freeModeProgress":1e20}]})");
    EXPECT_EQ(items.GetFreeModeItemProgress(10, "fox"), std::numeric_limits<int>::max());

    const std::string opening(300000, '[');
    // These brackets stand inside a string and after an escaped quote, so a depth check that
    // counts raw characters, or takes that quote for the end of the string, would wrongly refuse
    // the text.
    Load(R"({"lastReceivedDate":"\")" + opening + R"("})");
    EXPECT_EQ(items.savedData().lastReceivedDate, '"' + opening);

    // The brackets are balanced here, so depth is the only reason to refuse the text.
    Load(R"({"coloredItems":)" + opening + std::string(opening.size(), ']') + "}");
    EXPECT_EQ(items.GetStartedItemsCount(), 0);
    EXPECT_TRUE(log.Contains("nested too deeply"));
}

TEST_F(Progress, TheLastTouchedPictureComesLast) {
    items.SetFreeModeProgressItem(1, "a", 90);
    items.SetItemWasFinished(1, "a");
    items.SetByNumbersModeProgressItem(1, "A", 80);
    items.SetFreeModeProgressItem(2, "a", 5);
    // The order before this call is (1, a), (1, A), (2, a). Refreshing moves (1, a) to the end,
    // and the unknown name below must not add a record. Names differ by case, so "a" and "A" are
    // two pictures.
    items.RefreshColoredItem(1, "a");
    items.RefreshColoredItem(1, "unknown");

    const std::vector<ColoredItem> started = items.GetStartedItems();
    EXPECT_EQ(std::vector<ItemToSave>(started.begin(), started.end()),
              (std::vector<ItemToSave>{{1, "A"}, {2, "a"}, {1, "a"}}));
    // The picture has 90 in free mode but is finished, so it no longer counts as started here,
    // although GetStartedItems still lists it.
    EXPECT_FALSE(items.IsFreeModeItemWasStarted(1, "a"));
    EXPECT_EQ(items.GetCompletedItemsCount(1), 1);
    EXPECT_EQ(items.GetCompletedItemsCount(2), 0);
    // The 90 belongs to a finished picture, the 80 was made by numbers, and the free mode 5 is
    // below 6.
    EXPECT_FALSE(items.HasColoredItemWithProgress(6));
}

TEST_F(Progress, ReadsMembersInAnyOrderAndIgnoresStrangers) {
    // The progress comes before the name and the id, so a reader must not need to know the picture
    // before it meets the other members.
    Load(R"({"extra": 1, "coloredItems": [{"freeModeProgress": 7, "x": [], "itemName": "a", "collectionId": 3}]})");
    EXPECT_EQ(items.GetFreeModeItemProgress(3, "a"), 7);
}

TEST_F(Progress, ADamagedFileIsKeptBeforeItIsOverwritten) {
    const Path copy = dataFolder / "cdata.cd.damaged";
    // One text is cut off, one is valid JSON with the wrong root, and one has a list element that
    // is not an object. All three count as damage.
    for (const char* damaged : {R"({"coloredItems":[{"collec)", "[]", R"({"coloredItems":[3]})"}) {
        log.Clear();
        Load(damaged);
        EXPECT_TRUE(log.Contains("Error parse saved data json. ")) << damaged;
        EXPECT_EQ(items.GetStartedItemsCount(), 0);
        items.SetFreeModeProgressItem(1, "a", 1);
        EXPECT_EQ(Files::Read(copy), damaged);
        // Without this, the copy from one pass could satisfy the check in the next.
        std::filesystem::remove(copy);
    }
}

TEST_F(Progress, OneBadValueCostsOnlyItselfOrItsRecord) {
    // A record needs a usable id and name: the null name and the id "4" given as a string cost
    // their whole records. Other members fall back alone, so picture 1 loses the progress "100",
    // which is a string, and reads 0, but keeps wasFinished. Picture 3 keeps its 40 although three
    // of its members have the wrong type.
    const std::string text =
        R"({"coloredItems":[)"
        R"({"collectionId":1,"itemName":"a","freeModeProgress":"100","wasFinished":true},)"
        R"({"collectionId":2,"itemName":null,"freeModeProgress":50},null,7,)"
        R"({"collectionId":3,"itemName":"c","freeModeProgress":40,"hasFreeMode":null,)"
        R"("lastColoringMode":"x","wasInfoShowed":1}],)"
        R"("unlockedItems":[{"collectionId":"4","itemName":"d"},{"collectionId":5,"itemName":"e"}],)"
        R"("lastReceivedDate":7})";
    Load(text);
    const std::vector<ColoredItem> started = items.GetStartedItems();
    EXPECT_EQ(std::vector<ItemToSave>(started.begin(), started.end()), (std::vector<ItemToSave>{{1, "a"}, {3, "c"}}));
    EXPECT_EQ(items.GetFreeModeItemProgress(1, "a"), 0);
    EXPECT_TRUE(items.HasFinishedItem(1, "a"));
    EXPECT_EQ(items.GetFreeModeItemProgress(3, "c"), 40);
    EXPECT_FALSE(items.HasFreeMode(3, "c"));
    EXPECT_EQ(items.savedData().unlockedItems, (std::vector<ItemToSave>{{5, "e"}}));
    EXPECT_TRUE(log.Contains("Error parse saved data json. "));
    items.SetFreeModeProgressItem(1, "a", 2);
    // Even a partly readable file is copied whole, since the next write drops the values that
    // could not be read.
    EXPECT_EQ(Files::Read(dataFolder / "cdata.cd.damaged"), text);

    // A list of the wrong type is lost alone.
    Load(R"({"coloredItems":{"collectionId":1},"unlockedItems":[{"collectionId":5,"itemName":"e"}]})");
    EXPECT_EQ(items.GetStartedItemsCount(), 0);
    EXPECT_TRUE(items.savedData().HasUnlockedItem(5, "e"));
}

TEST_F(Progress, AFileThatCannotBeTakenInIsNeverWrittenOver) {
    const Path file = Pathes::PathToColoredData();
    const std::string whole = R"({"coloredItems":[{"collectionId":1,"itemName":"a","freeModeProgress":60}]})";
    for (const auto& [what, text, failDisk] : KeptFileCases(file, whole)) {
        SCOPED_TRACE(what);
        // A new run, since a file left alone stays so until the game starts again.
        StopEngine();
        StartEngine();
        Files::Write(file, text);
        // The fault begins only after the text is on the disk, so it hits the load and not the
        // preparation.
        failDisk();
        items.LoadSavedData();
        // Cleared before the changes below, so that the untouched file is owed to the catalogue's
        // decision and not to writes that failed.
        ClearDiskFaults();
        EXPECT_TRUE(items.isFileLeftAlone());

        items.SetFreeModeProgressItem(2, "b", 10);
        items.SetUnlockedItem(2, "b");
        EXPECT_EQ(items.GetFreeModeItemProgress(2, "b"), 10);
        EXPECT_EQ(File(), text);
        EXPECT_FALSE(Files::Exists(dataFolder / "cdata.cd.damaged"));

        // A new catalogue goes on with what this run did, and still leaves the file alone, readable as it is now.
        Categories reloaded;
        // The data has to come from items, because picture 2 was never written to the file.
        reloaded.ReloadSavedData(items);
        reloaded.SetItemWasFinished(2, "b");
        EXPECT_EQ(reloaded.GetFreeModeItemProgress(2, "b"), 10);
        EXPECT_EQ(File(), text);
    }
}

TEST_F(Progress, AFileThatCannotBeReadLaterKeepsWhatTheRunHoldsAndIsWrittenNoMore) {
    const Path file = Pathes::PathToColoredData();
    Load(R"({"coloredItems":[{"collectionId":1,"itemName":"a","freeModeProgress":60}]})");
    items.SetFreeModeProgressItem(2, "b", 10);
    const std::string written = File();

    // The menu's next visit reads the file again, and now the disk fails.
    Files::SetReadFaultHook([&file](const Path& path) { return path == file; });
    Categories reloaded;
    reloaded.ReloadSavedData(items);
    Files::SetReadFaultHook({});
    EXPECT_TRUE(reloaded.isFileLeftAlone());
    // The 60 was in the file from the start and the 10 came from this run; both must arrive
    // through items, as the read fails.
    EXPECT_EQ(reloaded.GetFreeModeItemProgress(1, "a"), 60);
    EXPECT_EQ(reloaded.GetFreeModeItemProgress(2, "b"), 10);
    reloaded.SetFreeModeProgressItem(3, "c", 5);
    EXPECT_EQ(File(), written);

    // Nor does a third visit read it again, though the disk has come back: what the run did is only in memory.
    Categories third;
    // The reading fault is gone by now, so reloaded must pass on its decision. Reading the file
    // again would lose picture 3, which exists only in memory.
    third.ReloadSavedData(reloaded);
    EXPECT_EQ(third.GetFreeModeItemProgress(3, "c"), 5);
    third.SetItemWasFinished(3, "c");
    EXPECT_EQ(File(), written);

    // A file damaged since it was read is copied aside, and the run's record is written over it.
    StopEngine();
    StartEngine();
    Load(written);
    // Damaged only after items has loaded both records, so the reload below has a good record to
    // fall back on.
    Files::Write(file, "{\"coloredItems\":[");
    Categories afterDamage;
    afterDamage.ReloadSavedData(items);
    EXPECT_EQ(afterDamage.GetFreeModeItemProgress(2, "b"), 10);
    afterDamage.SetItemWasFinished(2, "b");
    EXPECT_TRUE(afterDamage.HasFinishedItem(2, "b"));
    EXPECT_TRUE(SavedData::FromJson(File()).HasItemWasFinished(2, "b"));
    EXPECT_EQ(Files::Read(dataFolder / "cdata.cd.damaged"), "{\"coloredItems\":[");
}

TEST_F(Progress, NamesFromOutsideCannotLeaveTheDataFolder) {
    EXPECT_EQ(Pathes::GetPathToPreviewFreeMode(10, "fox"), dataFolder / "10/fox_free.png");
    EXPECT_EQ(Pathes::GetPathToCachedCommunityImage("10_fox", "u.png"), dataFolder / "CommunityImages/10_fox/u.png");
    // The names cover an empty one, the parent folder, a path through the parent and an absolute
    // path. Each is refused with an exception before any file is touched.
    for (const char* name : {"", "..", "../x", "/etc/x"}) {
        EXPECT_THROW(Pathes::GetPathToPreviewByNumbers(1, name), FileError) << name;
        EXPECT_THROW(Pathes::GetPathToCachedCommunityImage(name, "u.png"), FileError) << name;
        EXPECT_THROW(Pathes::GetPathToCachedCommunityImage("id", name), FileError) << name;
    }
}

}  // namespace
}  // namespace Tessarune
