/*
 * Checks how catalogue items, saved progress and uploaded pictures become the cells of a category
 * page, of the player's own gallery and of the community page. The fixture fills one category and
 * its progress, and Describe turns each cell into a short line, so that one comparison covers
 * order, numbering and flags.
 */
#include "menu/gallery/PageCells.h"

#include "support/EngineTest.h"

namespace Tessarune::Menu {
namespace {

using testing::ElementsAre;

class PageCellsTest : public EngineTest {
protected:
    PageCellsTest() {
        page.categoryData = std::make_shared<Category>();
        for (const char* name : {"locked_color", "hidden_color", "unlocked_color", "started_color"}) {
            auto item = std::make_shared<XmlItem>(name);
            item->categoryId = 7;
            item->type = ItemType::Ads;
            // Every item begins as new and paid for with ads, so a flag missing from a cell was
            // taken off by the code under test.
            item->isNew = true;
            item->enabled = item->itemName != "hidden_color";
            catalogue.allItems.push_back(item);
        }
        // Shares the item pointers with the catalogue, so both see the same items.
        page.categoryData->items = catalogue.allItems;

        SavedData progress;
        progress.SetUnlockedItem(7, "unlocked_color");
        progress.SetFreeModeProgress(7, "started_color", 10);
        // No item of the catalogue has this name or category; it stands for progress on a picture
        // that is no longer offered.
        progress.SetFreeModeProgress(9, "withdrawn_color", 10);
        catalogue.SetSavedData(progress);
    }

    static std::vector<std::string> Describe(const ImageCellModels& cells) {
        std::vector<std::string> lines;
        for (const ImageCellModelPtr& cell : cells) {
            // A flag that is off adds nothing: a plain cell reads "0 9_withdrawn_color".
            lines.push_back(fmt::format("{} {}{}{}{}", cell->picId, cell->GetPictureId(),
                                        cell->picType == ItemType::Ads ? " ads" : "", cell->isNew ? " new" : "",
                                        cell->isUnlocked ? " unlocked" : ""));
        }
        return lines;
    }

    Categories catalogue;
    CategoryModel page;
};

TEST_F(PageCellsTest, ACategoryListsItsEnabledPicturesAsTheProgressLeftThem) {
    // The disabled picture leaves no gap in the numbers. Unlocking takes away the ads, and having
    // been started takes away the new mark.
    EXPECT_THAT(Describe(PageCells::OfCategory(page, catalogue.savedData())),
                ElementsAre("0 7_locked_color ads new", "1 7_unlocked_color new unlocked", "2 7_started_color ads"));
}

TEST_F(PageCellsTest, MyGalleryIsFreeAndNewestFirst) {
    // The progress saved last comes first, even without an item in the catalogue, and
    // started_color loses its ads here.
    EXPECT_THAT(Describe(PageCells::OfMyGallery(page, catalogue.savedData())),
                ElementsAre("0 9_withdrawn_color", "0 7_started_color"));
}

TEST_F(PageCellsTest, TheCommunitySkipsWhatNamesNoPicture) {
    // The picture's id is the folder in the address. One without an id, one whose category is no
    // number and one unknown to the catalogue are dropped; 3_theirs_color is unknown too, but its
    // isKaviroItem flag keeps it.
    const Remote::UploadedData data{{{.url = "https://h/7_locked_color/a.png"},
                                     {.url = "https://h/no-id/a.png"},
                                     {.url = "https://h/x_locked_color/a.png"},
                                     {.url = "https://h/7_unknown_color/a.png"},
                                     {.url = "https://h/7_unlocked_color/a.png"},
                                     {.url = "https://h/3_theirs_color/a.png", .isKaviroItem = true}}};
    EXPECT_THAT(Describe(PageCells::OfCommunity(page, data, catalogue)),
                ElementsAre("0 7_locked_color ads", "0 7_unlocked_color unlocked", "0 3_theirs_color unlocked"));
}

}  // namespace
}  // namespace Tessarune::Menu
