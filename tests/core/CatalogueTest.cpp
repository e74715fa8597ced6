/*
 * Tests the picture catalogue, from XML to sorted categories and lookups, and the suggestions for
 * the next picture. The Catalogue tests share one small pair of XML texts, which are parsed
 * directly, written to disk and read back, or stored where the game looks for its local copy. The
 * Suggestions tests build their pictures in code and need no running game. Nearly all results are
 * compared by picture name or by its first letter.
 */
#include <set>

#include "core/catalogue/NextPictures.h"
#include "core/catalogue/XMLOp.h"
#include "core/session/Pathes.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;

// The tests reach categories by index: 0 is "my", 1 is "My", 2 is "cats" and 3 is "offline".
// Changing the order here breaks them.
constexpr std::string_view kTags = R"(<tags>
    <tag categoryId="1">my</tag> <tag categoryId="2">My</tag>
    <tag en="Cats" ru="Коты" categoryId="10" main="true">cats</tag> <tag categoryId="4">offline</tag></tags>)";

// The pictures carry the edge cases: a tag that no category has, a name with a path in it, a
// category number without a tag, an unknown type and an unreadable colour.
constexpr std::string_view kData = R"(<data>
    <picture name="a" category="10" offline="true">
        <tags><tag name="cats" order="5"/><tag name="offline" order="-3"/></tags></picture>
    <picture name="b" category="10" type="Ads" offset="-1.25" color32="#F00" new="true" raster_front="true">
        <tags><tag name="cats" order="1"/><tag name="unknown"/></tags></picture>
    <picture name="../c" category="10"><tags><tag name="cats"/></tags></picture>
    <picture name="d" category="11" type="Gift" offline="true" color32="nonsense">
        <tags><tag name="cats" order="5"/></tags></picture></data>)";

std::vector<std::string> Names(const XmlItems& items) {
    std::vector<std::string> names;
    for (const auto& item : items) names.push_back(item->itemName);
    return names;
}

class Catalogue : public RootObjectTest {
protected:
    Categories catalogue{XMLOp::Parse<Tags::Tags>(kTags), XMLOp::Parse<Data::Data>(kData)};
};

TEST_F(Catalogue, ListsPicturesInTheirCategoriesInOrder) {
    EXPECT_THAT(Names(catalogue.allItems), ElementsAre("a", "b", "d"));
    // The picture with a path in its name is left out and logged. That makes "d" the third
    // picture, at index 2.
    EXPECT_TRUE(log.Contains("\"../c\""));
    // The order values are 1 for "b" and 5 for both "a" and "d". Equal values keep the order of
    // the data.
    EXPECT_THAT(Names(catalogue.categories[2]->items), ElementsAre("b", "a", "d"));
    // Without an order comes before any number; a tag and the flag together list a picture twice.
    EXPECT_THAT(Names(catalogue.categories[3]->items), ElementsAre("d", "a", "a"));
    EXPECT_TRUE(catalogue.categories[0]->isMyGallery);
    // The name is compared with its case, so "My" is an ordinary category.
    EXPECT_FALSE(catalogue.categories[1]->isMyGallery);
}

TEST_F(Catalogue, FindsPicturesAndNeverAnswersNull) {
    EXPECT_EQ(catalogue.FindItem(10, "b")->backColor(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(catalogue.FindItem(11, "d")->backColor(), kBlack);
    // Picture "b" belongs to category 10, so this lookup finds nothing. It answers with an empty
    // item, free and in category 0, that callers can read without a null check.
    EXPECT_EQ(catalogue.FindItem(11, "b")->type, ItemType::Free);
    EXPECT_EQ(catalogue.FindItem(11, "b")->categoryId, 0);
    EXPECT_EQ(catalogue.GetCollectionName(10), "cats");
    EXPECT_EQ(catalogue.GetCollectionName(11), "");

    // An address may use the picture's own category number, the name of a tag that lists it, or
    // that tag's number: "d" is in category 11, but "cats" is number 10.
    for (const char* address : {"11/d", "cats/d", "10/d"}) {
        EXPECT_EQ(catalogue.FindByAddress(address), catalogue.allItems[2]) << address;
    }
    // Unlike FindItem, an address that matches nothing gives an empty result. "my/d" fails because
    // "my" does not list the picture.
    for (const char* address : {"", "d", "my/d", "cats/d/d"}) EXPECT_FALSE(catalogue.FindByAddress(address)) << address;
}

TEST_F(Catalogue, SurvivesBeingWrittenAndReadAgain) {
    XMLOp::Serialize(catalogue.structureTags, dataFolder / "tags.xml");
    XMLOp::Serialize(catalogue.structure, dataFolder / "data.xml");
    const Categories copy(XMLOp::Deserialize<Tags::Tags>(dataFolder / "tags.xml"),
                          XMLOp::Deserialize<Data::Data>(dataFolder / "data.xml"));

    EXPECT_EQ(copy.structureTags.tags[2].ru, "Коты");
    EXPECT_THAT(Names(copy.categories[2]->items), ElementsAre("b", "a", "d"));
    const XmlItem& b = *copy.allItems[1];
    EXPECT_TRUE(b.type == ItemType::Ads && b.isNew && b.rasterFront && !b.rasterBack);
    EXPECT_EQ(b.offset, -1.25f);
    // The type is unknown, but its text is kept, so writing the catalogue does not lose it.
    EXPECT_EQ(copy.allItems[2]->otherTypeName, "Gift");
}

TEST_F(Catalogue, AStoredCopyThatCannotBeLoadedGivesWayToTheBuiltInOne) {
    // Each pair spoils one of the two texts and leaves the other good, so a single bad one must be
    // enough to reject the stored copy.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<html>Sign in</html>", kData},
        {"<tags><tag>a</tag><tag>a</tag></tags>", kData},
        {kTags, kData.substr(0, kData.size() / 2)},
        {kTags, ""},
        {kTags, R"(<data><picture name="a"/></data>)"},
        {kTags, R"(<data><picture name="a" category="ten"><tags/></picture></data>)"},
    };
    StartGame();
    // Progress is set once, before the loop, and has to survive all six reloads.
    game().itemsData->SetFreeModeProgressItem(10, "fox_color", 40);
    for (const auto& [tags, data] : cases) {
        Files::Write(Pathes::PathToLocalTags(), tags);
        Files::Write(Pathes::PathToLocalData(), data);
        // Clearing the log makes sure the message comes from this round.
        log.Clear();
        game().LoadLocalItemsData();
        EXPECT_TRUE(log.Contains("Cannot load the stored catalogue")) << tags << data;
        EXPECT_TRUE(game().itemsData->FindByAddress("animals/fox_color"));
        EXPECT_EQ(game().itemsData->GetFreeModeItemProgress(10, "fox_color"), 40);
    }
}

TEST_F(Catalogue, IsReplacedOnlyByACompleteOne) {
    LaunchGame();
    // LaunchGame returns while the splash screen is still up, so the folder can be changed before
    // the built-in catalogue is read.
    game().builtInCatalogueFolder = dataFolder / "missing";
    ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));
    EXPECT_TRUE(game().itemsData->allItems.empty());

    Files::Write(Pathes::PathToLocalTags(), kTags);
    Files::Write(Pathes::PathToLocalData(), kData);
    game().LoadLocalItemsData();
    // Now the stored copy is broken and there is no built-in one either. The catalogue in use must
    // stay instead of being emptied.
    Files::Write(Pathes::PathToLocalData(), "<data>");
    game().LoadLocalItemsData();
    EXPECT_THAT(Names(game().itemsData->allItems), ElementsAre("a", "b", "d"));
}

class Suggestions : public EngineTest {
protected:
    /// The names are "free0", "ads0" and so on.
    static XmlItems Pictures(int free, int ads) {
        XmlItems items;
        for (int i = 0; i < free; ++i) items.push_back(std::make_shared<XmlItem>(fmt::format("free{}", i)));
        for (int i = 0; i < ads; ++i) {
            items.push_back(std::make_shared<XmlItem>(fmt::format("ads{}", i)));
            items.back()->type = ItemType::Ads;
        }
        return items;
    }
};

TEST_F(Suggestions, StartWithTwoFreeAndTwoLockedPicturesAndNeverRepeat) {
    struct Case {
        int free;
        int ads;
        bool isTablet;
        std::string start;
        std::size_t count;
    };
    // A phone gets up to 6 suggestions and a tablet up to 9. The first places go to two free and
    // two locked pictures. If one kind runs short, the other fills in: with 5 free and 1 locked
    // the start is "ffaf".
    const Case cases[] = {{9, 9, false, "ffaa", 6}, {9, 9, true, "ffaa", 9},  {0, 3, false, "aaa", 3},
                          {1, 1, true, "fa", 2},    {5, 1, false, "ffaf", 6}, {0, 0, false, "", 0}};
    for (const Case& c : cases) {
        std::string kinds;
        std::set<std::string> names;
        for (const ItemToSave& pick : NextPictures::Pick(Pictures(c.free, c.ads), c.isTablet)) {
            kinds += pick.itemName.front();
            // The insertion fails for a name that is already in the set, which exposes a repeated
            // picture.
            EXPECT_TRUE(names.insert(pick.itemName).second);
        }
        EXPECT_THAT(kinds, testing::StartsWith(c.start));
        EXPECT_EQ(kinds.size(), c.count);
    }
    // The picks depend on chance. Nine drawn from eighteen, compared in order, are very unlikely
    // to come out the same twice.
    EXPECT_NE(NextPictures::Pick(Pictures(9, 9), true), NextPictures::Pick(Pictures(9, 9), true));
}

TEST_F(Suggestions, CountATypeThatThisVersionDoesNotKnowAsFree) {
    XmlItems pictures = Pictures(0, 2);
    for (const char* name : {"other0", "other1"}) {
        pictures.push_back(std::make_shared<XmlItem>(name));
        pictures.back()->type = ItemType::Other;
    }
    // A wrong count would leave the first two places to chance, and this many draws would catch it.
    for (int draw = 0; draw < 20; ++draw) {
        // There are four pictures for six places, so all of them are picked, and only their order
        // is tested.
        std::string kinds;
        for (const ItemToSave& pick : NextPictures::Pick(pictures, false)) kinds += pick.itemName.front();
        EXPECT_EQ(kinds, "ooaa");
    }
}

TEST_F(Suggestions, LeaveOutTheCurrentPictureAndEveryTouchedOne) {
    Categories catalogue({}, {Pictures(4, 0)});
    catalogue.SetItemFreeModeUnlocked(0, "free1");
    // The progress belongs to a picture of the same name in category 7. The one in category 0 is
    // untouched and must stay, so the category has to be compared as well as the name.
    catalogue.SetFreeModeProgressItem(7, "free2", 50);
    EXPECT_THAT(Names(NextPictures::Candidates(catalogue, 0, "free0")), ElementsAre("free2", "free3"));
}

}  // namespace
}  // namespace Tessarune
