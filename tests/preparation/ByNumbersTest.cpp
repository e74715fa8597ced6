/*
 * Tests the model of a picture coloured by numbers: how layers are grouped into palette colours,
 * how colouring a layer moves the progress, and how records and labels are stored and read back.
 * Most cases share one picture of four boxes whose widths equal their areas, so the expected
 * progress can be worked out by hand. The model takes layers, a palette order and perhaps a loaded
 * record, and reads a blend setting from the key-value store. Labels are first matched to layers
 * by position, and a later step places those left empty.
 */
#include "Boxes.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/storage/KeyValueStore.h"
#include "preparation/model/NumbersSvgUtils.h"
#include "support/RootObjectTest.h"

namespace Tessarune::Preparation {
namespace {

using testing::ElementsAre;
namespace SvgUtils = Coloring::SvgUtils;

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

ByNumbersPaletteColors Order(const std::vector<int>& ids) {
    ByNumbersPaletteColors info;
    for (const int id : ids) info.colors.emplace_back(id);
    return info;
}

class ByNumbersTest : public RootObjectTest {
protected:
    // Red has areas 3 and 1, blue a sliver of 0.01, so the colourable area is 4.01. The black box
    // has the depth that excludes it from colouring, which is why the lists below have three
    // entries and not four.
    const VectorPicture picture{.layers = {Box(0, 3, kRed), Box(4, 0.01f, kBlue), Box(5, 1, kRed),
                                           Box(7, 1, kBlack, SvgUtils::kUncolorableDepth)}};

    ByNumbersData Model(const std::vector<int>& order = {0, 1}, std::optional<ByNumbersPreservationData> loaded = {}) {
        return {picture.layers, Order(order), -1, std::move(loaded)};
    }
};

TEST_F(ByNumbersTest, PaletteFollowsTheInfoOnlyWhenItNamesEachColourOnce) {
    const ByNumbersData moved = Model({1, 0});
    EXPECT_THAT(moved.GetUniqueColors(), ElementsAre(kBlue, kRed));
    EXPECT_THAT(moved.GetCurrentLayersById(1), ElementsAre(0, 2));
    EXPECT_FALSE(log.Contains("Error on colors initialization"));

    // In turn: a colour missing, one id too many, a repeated id, an id past the end and a negative
    // id. Each falls back to the order in which the colours occur in the picture.
    for (const std::vector<int>& ids : {std::vector{1}, {1, 0, 2}, {1, 1}, {1, 2}, {1, -1}}) {
        log.Clear();
        EXPECT_THAT(Model(ids).GetUniqueColors(), ElementsAre(kRed, kBlue));
        EXPECT_TRUE(log.Contains("Error on colors initialization"));
    }
}

TEST_F(ByNumbersTest, AColourThatDiffersOnlyInAlphaIsCompleteFromTheStart) {
    // The two reds are separate palette entries, yet layers are matched without regard to alpha.
    // Both layers go to colour 0, and colour 1, left without a layer, counts as complete.
    const ByNumbersData data(std::vector{Box(0, 1, kRed), Box(2, 1, {255, 0, 0, 128})}, Order({0, 1}), -1);
    EXPECT_THAT(data.GetCurrentLayers(), ElementsAre(0, 1));
    EXPECT_TRUE(data.IsColorComplete(1));
    EXPECT_EQ(data.GetProgressByColorId(1), 1);
}

TEST_F(ByNumbersTest, ColouringKeepsTheOrderAndTheProgress) {
    ByNumbersData data = Model();
    EXPECT_EQ(data.GetProgress(), 0);
    // Refused because layer 1 is blue while colour 0, red, is the current one.
    EXPECT_FALSE(data.DoColorLayerId(1, {}));
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(picture.layers, data, {5.5f, 0.2f}, 0), 2);
    EXPECT_TRUE(data.DoColorLayerId(2, {}));
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(picture.layers, data, {5.5f, 0.2f}, 0), -1);
    EXPECT_FALSE(data.DoColorLayerId(2, {}));
    EXPECT_THAT(data.GetCompletedColors(), ElementsAre(kWhite, kWhite, kRed));
    EXPECT_EQ(data.GetIndexByLayerId(1), 2);
    // Progress of the current colour blends its share of area with its share of layers. Layer 2 is
    // 1 of 4 in area and 1 of 2 in number, and the default blend of one half gives (0.25 + 0.5) /
    // 2 = 0.375.
    EXPECT_FLOAT_EQ(data.currentProgress(), 0.375f);

    data.SetProgressSliderValue(1.5f);
    // The blend is used as 1, which leaves the area share alone, though the store keeps the 1.5 it
    // was given.
    EXPECT_FLOAT_EQ(data.currentProgress(), 0.25f);
    EXPECT_EQ(GetStore().GetFloat("SliderVal"), 1.5f);

    EXPECT_EQ(data.UpdateColorLayerId(0, {}, 7), 0);
    EXPECT_EQ(data.UpdateColorLayerId(0, {}, 8), -1);
    // Overall progress goes by area: 4 / 4.01 is 99.75 percent and reads as 99, so 100 is not
    // shown while the sliver is still blank.
    EXPECT_EQ(data.GetProgress(), 99);
    data.SetColorById(data.GetFirstAvailableColorId());
    EXPECT_TRUE(data.DoColorLayerId(1, {}));
    EXPECT_EQ(data.GetProgress(), 100);
    // The entries stand in layer order. Layer 2 was coloured first and got tap 0, layer 0 was
    // given 7, and layer 1 took the next number, 8. The refused attempts used up none.
    EXPECT_THAT(data.PreservationData().tapId, ElementsAre(7, 8, 0));
}

TEST_F(ByNumbersTest, AStoredBlendOutsideItsRangeIsReadAsItsNearestEnd) {
    const std::pair<float, float> cases[] = {{1.5f, 0.25f}, {-0.5f, 0.5f}, {0.5f, 0.375f}};
    for (const auto& [stored, progress] : cases) {
        GetStore().SetFloat("SliderVal", stored);
        ByNumbersData data = Model();
        data.DoColorLayerId(2, {});
        EXPECT_FLOAT_EQ(data.currentProgress(), progress) << stored;
    }
}

TEST_F(ByNumbersTest, ARecordOfAnotherLengthKeepsOnlyItsStates) {
    // Holds two layers where the picture has three to colour. The states are carried over and
    // padded with false, while the tap's point and number are dropped and the version is the
    // model's own.
    ByNumbersPreservationData loaded(3, 2);
    loaded.MarkAsColored(1, {1, 1}, 5);
    const ByNumbersData data = Model({0, 1}, loaded);
    EXPECT_TRUE(log.Contains("Loaded data has incorrect layers count"));
    EXPECT_EQ(data.PreservationData().ToJson(), R"({"apiVersion":-1,"layersState":[false,true,false]})");
    EXPECT_EQ(data.PreservationData().ColoredLayersCount(), 1);
    // The sliver is only 0.25 percent of the area, yet a picture that has been started reads at
    // least 1.
    EXPECT_EQ(data.GetProgress(), 1);
}

TEST_F(ByNumbersTest, SavingAFinishedPictureReportsIt) {
    StartGame();
    // The session fields are static and tell the save which collection and item the finished
    // picture belongs to.
    GameSessionData::CollectionId = 10;
    GameSessionData::Item = std::make_shared<Item>("box_color");
    ByNumbersData data(std::vector{Box(0, 1, kRed)}, Order({0}), -1);
    data.DoColorLayerId(0, {});
    data.SaveCurrentData();
    EXPECT_EQ(Files::Read(Pathes::GetPathToDataByNumbers()), R"({"apiVersion":-1,"layersState":[true]})");
    EXPECT_TRUE(game().itemsData->HasFinishedItem(10, "box_color"));
}

TEST_F(ByNumbersTest, StoredLabelsFindTheirLayersAndTheRestArePlacedAnew) {
    NumbersData numbers;
    const NData larger{{5.2f, 0.5f}, 0.3f};
    const NData tiny{{1, 0.5f}, 0.005f};
    numbers.data = {larger, {{5.8f, 0.5f}, 0.2f}, tiny};
    SvgUtils::SortNumbers(picture, numbers);
    // The result is indexed by layer. Two labels lie in layer 2 and the larger one wins. The tiny
    // one moves from slot 2 to layer 0, where its position is, and layer 1 stays empty.
    EXPECT_THAT(numbers.data, ElementsAre(tiny, NData{}, larger));

    EXPECT_TRUE(SvgUtils::FindSmallAreas(picture, numbers, Model({1, 0})));
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(picture.layers, numbers.data[1].position), 1);
    EXPECT_TRUE(log.Contains("Very small area at 1"));
    EXPECT_FALSE(SvgUtils::FindSmallAreas(picture, numbers, Model()));
}

TEST_F(ByNumbersTest, ALabelDraggedIntoANeighbourLeavesTheNeighboursOwnInPlace) {
    const NData own2{{5.5f, 0.5f}, 0.2f};
    const NData larger{{5.2f, 0.5f}, 0.4f};
    const NData smaller{{5.8f, 0.5f}, 0.1f};
    struct Case {
        const char* name;
        std::vector<NData> stored;
        std::vector<NData> kept;
    };
    for (const auto& [name, stored, kept] : {
             // Slot 0 holds a label that lies in layer 2, whose own label is already in slot 2.
             // Size does not matter then: the owner stays, and layer 0 is left empty to be placed
             // anew.
             Case{"a larger one", {larger, NData{}, own2}, {NData{}, NData{}, own2}},
             Case{"a smaller one", {smaller, NData{}, own2}, {NData{}, NData{}, own2}},
         }) {
        SCOPED_TRACE(name);
        NumbersData numbers;
        numbers.data = stored;
        SvgUtils::SortNumbers(picture, numbers);
        EXPECT_THAT(numbers.data, ElementsAre(kept[0], kept[1], kept[2]));
    }
}

TEST(NumbersFileTest, ReadsWhatItWritesAndRefusesAnythingElse) {
    const std::string text =
        R"({"data":[{"position":{"x":0.1,"y":-2.0},"scale":0.35}],"info":{"colors":[{"id":0,"isBlack":true}]}})";
    EXPECT_EQ(NumbersData::FromJson(text).ToJson(), text);
    for (const char* bad : {"", "[]", R"({"data":[)", R"({"data":7})", R"({"info":{"colors":[{"id":"0"}]}})"}) {
        EXPECT_ANY_THROW(NumbersData::FromJson(bad)) << bad;
    }
}

}  // namespace
}  // namespace Tessarune::Preparation
