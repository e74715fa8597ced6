/*
 * Tests saving an edited picture entry into the catalogue, as XML for categories and as JSON for
 * collections. Each test writes a file or leaves it absent, loads it into the holder, saves an
 * entry through one of the two writers and then reads back the file or the catalogue in memory. A
 * save merges the entry into what was loaded, so the load has to come first, and fields that were
 * not edited must survive. A last test covers the order and the completion of collections with no
 * file involved.
 */
#include "preparation/catalogue/CatalogueWriter.h"

#include "core/catalogue/XMLOp.h"
#include "preparation/catalogue/Collections.h"
#include "preparation/catalogue/PreprocessingItemsData.h"
#include "support/EngineTest.h"

namespace Tessarune::Preparation {
namespace {

using namespace Struct::Yastrel;
using testing::ElementsAre;
using testing::FieldsAre;

class CatalogueWriterTest : public EngineTest {
protected:
    TempFolder folder;
    const Path xml = folder / "content/data.xml";
    const Path json = folder / "content/data.json";
    PreprocessingItemsData& holder = NewObject().Add<PreprocessingItemsData>();

    void Load(ItemsDataType type) {
        holder.itemsDataType = type;
        // Given without an extension, since the holder adds the one that goes with the type of
        // data: .xml for categories and .json for collections.
        holder.pathToItemsFile = folder / "content/data";
        holder.Init();
        holder.LoadLocalItemsData();
    }

    // Taking the type from SaveAsXml turns the parameter into a function pointer, so SaveAsJson
    // fits only as long as both keep the same signature.
    void Save(const std::string& name, decltype(CatalogueWriter::SaveAsXml) save) {
        // The fields set below are the edited ones. Type, tags and the offline mark are left
        // alone, which lets the tests tell a merge from a replacement.
        LibraryItem entry{Item(name), 7, "sea life"};
        entry.offset = 0.1f;
        entry.rasterFront = true;
        entry.backColorStr = "#102030";
        save(holder.itemsData.get(), entry, holder.PathToItemsWithExtension());
    }
};

TEST_F(CatalogueWriterTest, XmlPutsThePictureFirstAndKeepsWhatWasNotEdited) {
    // The name eel occurs in categories 8 and 7, so an entry is found by name and category
    // together. The one in 7 stands second, which makes its move to the front visible.
    Files::Write(xml, R"(<data><picture name="eel" category="8"><tags/></picture>
        <picture name="eel" category="7" type="Ads" offline="true" new="true" special="true" back="true">
        <tags><tag name="deep" order="3"/></tags></picture></data>)");
    Load(ItemsDataType::Categories);
    Save("eel", CatalogueWriter::SaveAsXml);
    Save("cod", CatalogueWriter::SaveAsXml);

    const XmlItems items = XMLOp::Deserialize<Data::Data>(xml).items;
    ASSERT_EQ(items.size(), 3);
    // Each save puts its picture first, so cod, saved last, is at 0, eel at 1 and the eel of
    // category 8 at the end. A new picture starts with two tags, "all" and its collection's name.
    EXPECT_THAT(items[0]->tags, ElementsAre(FieldsAre("all", 0), FieldsAre("sea life", 0)));
    const XmlItem& eel = *items[1];
    EXPECT_THAT(eel.tags, ElementsAre(FieldsAre("deep", 3)));
    EXPECT_TRUE(eel.type == ItemType::Ads && eel.isOffline && eel.isNew && eel.special);
    // The file said back="true". This is one of the edited fields, so the entry's own false
    // replaces it.
    EXPECT_TRUE(eel.rasterFront && !eel.backIsImage);
    EXPECT_EQ(eel.backColorStr, "#102030");
    // The catalogue in memory is updated along with the file.
    EXPECT_EQ(holder.itemsData->FindItem(7, "cod")->offset, 0.1f);
}

TEST_F(CatalogueWriterTest, JsonKeepsThePlaceAndWhatWasNotEdited) {
    Files::Write(json, R"({"collections":[{"collectionId":7,"info":{"type":2,"localizedNames":{"ptName":"Mar"}},
        "items":[{"itemName":"eel","categoryId":7,"type":1,"isOffline":true},{"itemName":"cod"}]}],"apiVersion":4})");
    Load(ItemsDataType::Collections);
    Save("eel", CatalogueWriter::SaveAsJson);
    // Here eel stays ahead of cod instead of being moved, and the version is written first
    // although the input had it last.
    EXPECT_THAT(Files::Read(json), testing::StartsWith(R"({"apiVersion":4,"collections":[{"collectionId":7,)"));
    EXPECT_THAT(Files::Read(json),
                testing::HasSubstr(R"("ptName":"Mar"}},"items":[{"itemName":"eel","categoryId":7,"type":1,)"
                                   R"("isOffline":true,"offset":0.1,"backIsImage":false,"rasterBack":false,)"
                                   R"("rasterFront":true,"backColorStr":"#102030"},{"itemName":"cod",)"));
}

TEST_F(CatalogueWriterTest, TheVersionIsCarriedAsReadWhateverTheList) {
    // The collections are empty, absent, or present without items. In each case the save must
    // still find or make collection 7 and keep version 4.
    for (const char* text : {R"({"apiVersion":4,"collections":[]})", R"({"apiVersion":4})",
                             R"({"collections":[{"collectionId":7}],"apiVersion":4})"}) {
        SCOPED_TRACE(text);
        Files::Write(json, text);
        Load(ItemsDataType::Collections);
        Save("eel", CatalogueWriter::SaveAsJson);
        EXPECT_THAT(Files::Read(json), testing::StartsWith(R"({"apiVersion":4,"collections":[{"collectionId":7,)"));
    }
}

TEST_F(CatalogueWriterTest, TheFirstSaveMakesTheFileAndTheCollection) {
    Load(ItemsDataType::Collections);
    // The holder is loaded as collections, so the XML writer logs an error and writes nothing.
    Save("eel", CatalogueWriter::SaveAsXml);
    EXPECT_TRUE(log.Contains("ItemsData is not Categories"));
    EXPECT_FALSE(Files::Exists(json));

    Save("eel", CatalogueWriter::SaveAsJson);
    // Loading again shows that the name and the entry came from the file and not from memory. The
    // new collection's name is the given one with a capital first letter.
    Load(ItemsDataType::Collections);
    EXPECT_EQ(holder.itemsData->GetCollectionName(7), "Sea life");
    EXPECT_TRUE(holder.itemsData->FindItem(7, "eel")->rasterFront);
}

TEST_F(CatalogueWriterTest, AFileThatDoesNotParseIsReportedAndNeverOverwritten) {
    for (const auto& [type, file, save] : {std::tuple(ItemsDataType::Categories, xml, &CatalogueWriter::SaveAsXml),
                                           {ItemsDataType::Collections, json, &CatalogueWriter::SaveAsJson}}) {
        // Loads while the file is still absent, which is no error; the broken text is written
        // afterwards.
        Load(type);
        Files::Write(file, "cut sho");
        EXPECT_THROW(holder.LoadLocalItemsData(), CatalogueError);
        // The failed load must also block the save, or a catalogue with a single picture would
        // replace a file that someone could still repair.
        Save("eel", save);
        EXPECT_EQ(Files::Read(file), "cut sho");
    }
}

TEST_F(CatalogueWriterTest, CollectionsAreCompleteWhenAllTheirPicturesAreFinished) {
    Collections root;
    EXPECT_EQ(root.GetFirstUncompletedCollection(), nullptr);
    EXPECT_EQ(root.GetCollectionName(1), "");

    root.InsertCollection({1, std::vector{Item("eel")}}, 5);
    root.InsertCollection({2, "Empty"}, 5);
    // A position past the end means the end, and 0 the front, so the order is now 3, 1, 2 and
    // collection 1 has index 1.
    root.InsertCollection({3, "Empty too"}, 0);
    EXPECT_EQ(root.GetCollectionSiblingId(1), 1);
    // Collections 2 and 3 have no pictures and count as complete.
    EXPECT_EQ(root.GetCompletedCollectionsCount(), 2);
    EXPECT_EQ(root.GetFirstUncompletedCollection()->collectionId, 1);

    root.SetFreeModeProgressItem(1, "eel", 100);
    root.SetItemWasFinished(1, "eel");
    // By now all three are complete. The last one in the order, 2, is returned then, and null only
    // when there are no collections at all.
    EXPECT_EQ(root.GetFirstUncompletedCollection()->collectionId, 2);
}

}  // namespace
}  // namespace Tessarune::Preparation
