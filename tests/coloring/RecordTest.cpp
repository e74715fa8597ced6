/*
 * Checks the history of a free-mode picture and the text it is saved as. A record collects taps,
 * actions and one colour for each layer; FreeModeData takes such a record, repairs one that does
 * not fit the picture, and derives the progress from it. ProgressFile turns a record into JSON and
 * back, so its tests compare exact text, a round trip and input that must be refused.
 */
#include <gmock/gmock.h>

#include "coloring/model/FreeModeData.h"
#include "coloring/model/ProgressFile.h"
#include "support/GridPicture.h"
#include "support/LogCapture.h"

namespace Tessarune::Coloring {
namespace {

const GradientColor kRed(Color32{255, 0, 0, 255});
// No two of the eight channels are equal, so swapped channels or colours show up in every
// comparison.
const GradientColor kDusk({1, 2, 3, 255}, {4, 5, 6, 7});

TEST(Record, UndoReturnsALayerToItsEarlierFillAndThenToWhite) {
    FreeModePreservationData record(2);
    record.PreserveTapOnFloodFill(kRed, 1, {1, 2});
    record.PreserveTapOnFloodFill(kDusk, 0, {3, 4});
    record.PreserveTapOnFloodFill(kDusk, 1, {5, 6});

    // The undone tap was the second on layer 1, so its previous state is the red fill with that
    // fill's own position. Layer 0 had no earlier fill and goes back to white at 0, 0.
    EXPECT_EQ(record.DoUndo().previous, (FreeModeTap{1, kRed, {1, 2}}));
    EXPECT_EQ(record.DoUndo().previous, (FreeModeTap{0, GradientColor(kWhite), {0, 0}}));
    EXPECT_EQ(record.colors, (std::vector{GradientColor(kWhite), kRed}));
    EXPECT_EQ(record.currentTapId, 0);
    // Undoing adds to the actions instead of removing any: three taps and two undos make five.
    // Index 3 is the first undo, marked as reversed.
    ASSERT_EQ(record.userActions.size(), 5u);
    EXPECT_EQ(record.userActions[3], (UserAction{{1, kRed, {1, 2}}, true}));
}

TEST(Record, ProgressIsZeroAndAHundredOnlyAtTheEnds) {
    const struct {
        int layers;
        int filled;
        // Percentages are rounded down, so 3 of 7 (42.9) gives 42 and 199 of 200 (99.5) gives 99.
        // One of 200 is only 0.5 but gives 1, because a picture that was started must not show
        // zero.
        int progress;
    } cases[] = {{7, 0, 0}, {7, 3, 42}, {200, 1, 1}, {200, 199, 99}, {200, 200, 100}};
    for (const auto [layers, filled, progress] : cases) {
        FreeModeData data(MakeGridPicture(layers, 1).layers);
        // Each layer is filled twice in a row (0, 0, 1, 1 and so on), which must not count twice.
        // The index after the last layer is refused.
        for (int tap = 0; tap < 2 * filled; ++tap) data.DoFloodFillLayerId(tap / 2, {0, 0});
        EXPECT_FALSE(data.DoFloodFillLayerId(layers, {0, 0}));
        EXPECT_EQ(data.GetProgress(), progress) << filled << " of " << layers;
    }
}

TEST(Record, OneThatDoesNotFitKeepsOnlyItsColours) {
    using Data = FreeModePreservationData;
    // Each entry breaks one thing in a copy of a record that fits, so a failure points to a single
    // check.
    const std::pair<const char*, std::function<void(Data&)>> faults[] = {
        {"fewer layers", [](Data& record) { record.colors.pop_back(); }},
        {"more layers", [](Data& record) { record.colors.emplace_back(); }},
        {"a tap beyond the layers", [](Data& record) { record.taps[0].layerId = 3; }},
        {"an action before the layers", [](Data& record) { record.userActions[0].tap.layerId = -1; }},
        {"a newest tap beyond the taps", [](Data& record) { record.currentTapId = 1; }},
        {"a newest tap before the taps", [](Data& record) { record.currentTapId = -2; }},
    };
    const VectorPicture picture = MakeGridPicture(3, 1);
    Data sound(3);
    sound.PreserveTapOnFloodFill(kRed, 0, {0, 0});

    for (const auto& [what, spoil] : faults) {
        SCOPED_TRACE(what);
        const LogCapture log;
        Data record = sound;
        spoil(record);
        const FreeModeData data(picture.layers, record);
        EXPECT_TRUE(log.Contains("Loaded data has incorrect layers count"));
        // What remains fits the three layers again, whichever list was spoiled. The actions are
        // dropped as a whole, while the red fill survives through the colours.
        EXPECT_TRUE(data.PreservationData.Fits(3));
        EXPECT_TRUE(data.PreservationData.userActions.empty());
        EXPECT_EQ(data.PreservationData.colors[0], kRed);
    }

    // The textures are read back and never used: a list that is missing or short is padded, and the history stays.
    for (const std::size_t textures : {0, 2}) {
        Data shortTextures = sound;
        shortTextures.textures.resize(textures);
        EXPECT_EQ(FreeModeData(picture.layers, shortTextures).PreservationData, sound) << textures << " textures";
    }
}

TEST(Record, FillsAboveALowNewestTapAreShownCountedAndKept) {
    FreeModePreservationData record(3);
    record.PreserveTapOnFloodFill(kRed, 0, {0, 0});
    record.PreserveTapOnFloodFill(kDusk, 1, {1, 1});
    // Colour list and newest tap now both say that layer 1 is unfilled, while its tap is still in
    // the list. The tap has to win.
    record.colors[1] = GradientColor(kWhite);
    record.currentTapId = 0;

    FreeModeData data(MakeGridPicture(3, 1).layers, record);
    const auto shown = data.PreservationData.LastTapOfEachLayer();
    // Only layer 2 has no tap. Two filled layers of three give 66 after rounding down.
    EXPECT_EQ(std::ranges::count(shown, nullptr), 1);
    EXPECT_EQ(data.GetProgress(), 66);
    EXPECT_EQ(data.svgColors[1], kDusk);

    data.DoFloodFillLayerId(2, {2, 2});
    // The new tap is appended after the two existing ones; cutting the list back to the newest tap
    // first would leave two.
    EXPECT_EQ(data.PreservationData.taps.size(), 3u);
    EXPECT_EQ(data.GetProgress(), 100);
}

TEST(ProgressFile, HasItsMembersInOrder) {
    FreeModePreservationData record(1);
    // Both coordinates are exact in binary, so their text is short and does not depend on
    // rounding.
    record.PreserveTapOnFloodFill(kDusk, 0, {0.5f, -2.25f});

    const std::string fill = R"({"firstColor":{"r":1,"g":2,"b":3,"a":255},"secondColor":{"r":4,"g":5,"b":6,"a":7},)"
                             R"("textureName":"","texture":{"instanceID":0},"texturePreview":{"instanceID":0}})";
    const std::string tap = R"({"layerId":0,"color":)" + fill + R"(,"tapPos":{"x":0.5,"y":-2.25}})";
    EXPECT_EQ(ProgressFile::Write(record), R"({"currentTapId":0,"taps":[)" + tap + R"(],"userActions":[{"tap":)" + tap +
                                               R"(,"isReverse":false}],"colors":[)" + fill + R"(],"textures":[""]})");
}

TEST(ProgressFile, ReadsBackWhatWasWritten) {
    GradientColor texture;
    // Quotes and a backslash must be escaped, and the letter outside ASCII must survive.
    texture.textureName = "say \"ñ\"\\";
    FreeModePreservationData record(3);
    // A tiny value in exponent form and, below, one that needs all its digits: too few written
    // digits would make the records differ.
    record.PreserveTapOnFloodFill(texture, 2, {0.1f, -1e-7f});
    record.PreserveTapOnFloodFill(kDusk, 2, {4.9999995f, 3});
    record.DoUndo();
    EXPECT_EQ(ProgressFile::Read(ProgressFile::Write(record)), record);
}

TEST(ProgressFile, IgnoresUnknownMembersAndRefusesWhatIsNoRecord) {
    // The layer number is 2 to the power of 32. Cut to 32 bits it would become 0, a valid layer,
    // so it has to stay large enough to be recognised as beyond the picture. A null list is
    // accepted, unlike the wrong types below.
    const auto record =
        ProgressFile::Read(R"({"later":[1],"taps":[{"layerId":4294967296,"more":{}}],"textures":null})");
    ASSERT_EQ(record.taps.size(), 1u);
    EXPECT_GT(record.taps[0].layerId, 1'000'000);

    // Empty text, roots that are not objects, text that breaks off, and members of the wrong type
    // must all throw instead of yielding a partly filled record.
    for (const char* text : {"", "[]", "7", R"({"taps":[{"layerId":0)", R"({"taps":{}})", R"({"currentTapId":"0"})",
                             R"({"colors":[3]})"}) {
        EXPECT_ANY_THROW(ProgressFile::Read(text)) << text;
    }
}

}  // namespace
}  // namespace Tessarune::Coloring
