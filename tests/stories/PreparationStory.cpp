/*
 * Runs the authoring tool on a temporary content folder and checks what it shows, what it writes
 * and what it leaves alone. StartTool launches it and imports one drawing; a story then edits
 * through the screen or the managers and closes with QuitGame. Most checks on saved work start the
 * tool again, so that they read the files and not the memory of the first session. The first story
 * goes on through the packing program and a test host to the game on a phone.
 */
#include <gmock/gmock.h>

#include <set>

#include "coloring/camera/CustomTouchCamera.h"
#include "core/catalogue/XMLOp.h"
#include "engine/base/Strings.h"
#include "engine/image/Png.h"
#include "engine/scene/Stage.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/PreprocessingPreviewManager.h"
#include "preparation/PreprocessingSurroundManager.h"
#include "preparation/editor/AuthoringSession.h"
#include "preparation/view/ByNumbersUiManager.h"
#include "preparation/view/NumbersManager.h"
#include "scenes/preparation/PreparationScene.h"
#include "support/Player.h"
#include "support/RunningProgram.h"
#include "support/SourceContent.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using namespace Preparation;
using testing::ElementsAre;

constexpr Screen kToolScreen{1260, 960};
constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
// Its red exceeds its green, which lets the back colour pass the thumbnail check in the gallery
// story.
constexpr Color32 kPlum{90, 30, 80};

/// Upright stripes of these colours, with a thick line between them.
std::string Stripes(const std::vector<Color32>& colors, int canvasWidth = 300, int canvasHeight = 200) {
    // Three colours on a canvas 300 wide give stripes of 100, starting at 0, 100 and 200. Regions
    // are numbered from 0 in this order.
    const float width = static_cast<float>(canvasWidth) / static_cast<float>(colors.size());
    std::string svg =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">)", canvasWidth, canvasHeight);
    float left = 0;
    for (const Color32 color : colors) {
        // The raw string needs its own delimiter: the text contains a closing bracket followed by
        // a quote, after the rgb values, which would end a plain raw string there.
        svg += fmt::format(
            R"svg(<rect x="{}" width="{}" height="{}" fill="rgb({},{},{})" stroke="black" stroke-width="4"/>)svg", left,
            width, canvasHeight, color.r, color.g, color.b);
        left += width;
    }
    return svg + "</svg>";
}

/// An author with a content folder of one new drawing.
class PreparationStory : public PlayerStory {
protected:
    PreparationStory() {
        Files::Write(content / "tags.xml", Files::Read(SourceContentFolder() / "tags.xml"));
        Files::Write(files.drawing, Stripes({kRed, kGreen, kBlue}));
    }

    static AuthoringSession& Session() { return *GetStage().FindActive<AuthoringSession>(); }
    static PreprocessingManager& Manager() { return *Session().manager(); }
    // Looked up at each call because the objects belong to the running tool; nothing obtained here
    // may be used after QuitGame. A region without a number makes at() throw.
    static WorldLabel& LabelOf(int region) { return *Manager().numbersManager->GetNumbers().at(region); }
    static Vec2 PlaceOf(int region) { return LabelOf(region).object().position(); }
    // Label positions are in the picture's units, while taps and drags need screen pixels.
    static Vec2 OnScreen(Vec2 point) { return Manager().touchCamera->camera().WorldToScreen(point); }

    // The options must be set before the launch, and the scene needs frames to come up before
    // Session() can find anything in it.
    void StartTool() {
        player.options.screen = kToolScreen;
        player.options.application.isEditor = true;
        player.LaunchGame();
        Scenes::LoadPreparationScene(content.path());
        player.RunFrames(2);
        Session().Open(files);
        // Waits for the import to end in whatever way. A failed one leaves the Importing state
        // too, which lets the damaged-file story go on to read its notice.
        player.WaitUntil("the import", [] { return Session().state() != AuthoringSession::State::Importing; });
        player.RunSeconds(1);
    }

    void Enter(std::string_view field, std::string text) {
        player.Tap(field);
        player.Type(std::move(text));
    }

    // Positions count from 1. They are passed as text so that a story can also enter something
    // that isn't a number.
    void MoveColor(std::string from, std::string to) {
        Enter("Palette/From", std::move(from));
        Enter("Palette/To", std::move(to));
        player.Tap("Palette/Move");
    }

    // A drag whose two ends are the same point is a press held for the given time.
    void Hold(std::string_view button, double seconds) {
        const Vec2 point = player.CenterOf(button);
        player.Drag(point, point, seconds);
    }

    // Maps each file under the content folder to its text, so comparing two snapshots reveals
    // added, removed and changed files alike.
    std::map<Path, std::string> ContentFiles() const {
        std::map<Path, std::string> all;
        for (const Path& path : std::filesystem::recursive_directory_iterator(content.path())) {
            if (Files::Exists(path)) all[path] = Files::Read(path);
        }
        return all;
    }

    // Must stay declared before files, whose initialiser builds its path from this folder.
    TempFolder content;
    PictureFiles files{content / "pictures/10 Animals/flag_color.svg"};
};

TEST_F(PreparationStory, ANewDrawingReachesTheGallery) {
    StartTool();
    ASSERT_THAT(Manager().Data->GetUniqueColors(), ElementsAre(kRed, kGreen, kBlue));
    // Slightly beside the label, so that the pixel shows the region and not the number on it.
    const Vec2 besideRedLabel = OnScreen(PlaceOf(0) + Vec2(0.6f, 0));
    EXPECT_NE(player.ColorAt(besideRedLabel), kWhite);
    // Choosing another colour turns the red region white.
    player.Tap("Colors/2");
    player.RunSeconds(1);
    EXPECT_EQ(player.ColorAt(besideRedLabel), kWhite);

    const Vec2 place = PlaceOf(1) + Vec2(0.5f, 1);
    const float size = LabelOf(1).size().x + 0.4f;
    player.Drag(OnScreen(PlaceOf(1)), OnScreen(place));
    // The handle sits at the label's corner, half a side from the centre in both directions. For a
    // side of 1.4 it is dropped 0.7 right of and 0.7 above the new place.
    player.Drag(player.CenterOf("Handle"), OnScreen(place + size / 2));

    // The framing and the back colour come first: rebuilding the view for the palette must not lose them.
    Manager().surroundManager->PickBackColor(kPlum);
    Hold("Preview/Right", 1);
    const float offset = Manager().previewManager->GetOffset();
    EXPECT_GT(offset, 0.2f);
    // Moves red from first to last: red, green, blue becomes green, blue, red. After the restart,
    // region 0 is still the red stripe but must carry the number 3.
    MoveColor("1", "3");
    Enter("Palette/Color", "2");
    player.Tap("Palette/Dark");
    player.Tap("Preview/SaveAll");
    player.RunSeconds(1);
    player.Screenshot("preparation");
    player.QuitGame();

    StartTool();
    EXPECT_LT(glm::distance(PlaceOf(1), place), 0.01f);
    EXPECT_NEAR(LabelOf(1).size().x, size, 0.02f);
    EXPECT_THAT(Manager().Data->GetUniqueColors(), ElementsAre(kGreen, kBlue, kRed));
    EXPECT_EQ(LabelOf(0).text(), "3");
    EXPECT_NE(player.WaitFor("Colors/2").GetInChildren<Label>()->color(), Color(kWhite));
    EXPECT_NEAR(Manager().previewManager->GetOffset(), offset, 0.001f);
    EXPECT_EQ(Manager().surroundManager->PickedBackColor(), kPlum);
    player.QuitGame();

    const TempFolder packed;
    // The previews and the phone part below need the packed folder, so a failed build ends the
    // story here.
    ASSERT_EQ(RunningProgram("tessarune-pack", {"build", content.path(), packed.path()}).Wait(), 0);
    const Image preview = Png::Decode(Files::Read(files.preview())).value();
    EXPECT_EQ(Png::Decode(Files::Read(packed / "assets/Previews/10/flag_color.png")), preview);
    EXPECT_THAT(preview.pixels, testing::Contains(kPlum));
    // Lets through white, anything redder than it is green, such as kPlum with 90 against 30, and
    // very bright reds above 250. A grey like 128, 128, 128 has equal channels and fails all
    // three.
    EXPECT_THAT(preview.pixels, testing::Each(testing::Truly([](Color32 pixel) {
                    return pixel == kWhite || pixel.r > pixel.g || pixel.r > 250;
                })))
        << "Neither a grey number nor the highlight belongs in a thumbnail";

    const TestHost host(packed.path());
    player.UseHost(host);
    player.options.screen = kPhone;
    // The options still hold the tool's values from StartTool, so the editor mode has to be turned
    // off before the game starts.
    player.options.application.isEditor = false;
    player.StartGame();
    player.WaitFor("Gallery/flag_color");
    player.RunSeconds(2);
    player.Screenshot("preparation-gallery");
    player.Tap("Gallery/flag_color");
    player.WaitForScene("ColoringScene");
    EXPECT_EQ(player.LargestRegions(3).size(), 3u);
    player.QuitGame();
}

TEST_F(PreparationStory, ANumberDraggedIntoANeighbourGoesBackToItsOwnRegionAndLeavesTheNeighboursInPlace) {
    StartTool();
    const Vec2 neighbours = PlaceOf(1);
    const float neighboursSize = LabelOf(1).size().x;
    // Inside the neighbour's stripe but off its number, so that the dropped label and the
    // neighbour's own one contend for the same region.
    const Vec2 dropped = neighbours + Vec2(0.2f, 1);
    const float larger = neighboursSize + 0.4f;
    player.Drag(OnScreen(PlaceOf(0)), OnScreen(dropped));
    player.Drag(player.CenterOf("Handle"), OnScreen(dropped + larger / 2));
    player.Screenshot("preparation-number-outside");
    player.Tap("Regions/SaveNumbers");
    player.QuitGame();

    StartTool();
    EXPECT_LT(glm::distance(PlaceOf(1), neighbours), 0.01f);
    EXPECT_NEAR(LabelOf(1).size().x, neighboursSize, 0.02f);
    // Asks which region lies on top at the number's new place. The answer 0 means that it is back
    // in its own stripe.
    EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint(Manager().asset().layers, PlaceOf(0)), 0);
    player.QuitGame();
}

TEST_F(PreparationStory, TheFrameMovesOnlyWhereItsOffsetIsKeptAndResetsToTheSquareThatTheGameFrames) {
    struct Shape {
        const char* name;
        Vec2 size;
        const char* kept;
        const char* lost;
    };
    // A frame of the shorter side fits a 3:2 drawing 10 units long with 5/3 to spare on either side, and a square
    // drawing with none.
    for (const auto& [name, size, kept, lost] : {Shape{"wide", {300, 200}, "Preview/Right", "Preview/Up"},
                                                 {"tall", {200, 300}, "Preview/Down", "Preview/Left"},
                                                 {"square", {200, 200}, nullptr, "Preview/Left"}}) {
        SCOPED_TRACE(name);
        // Each shape reuses the same file name. The files made for the previous shape are removed
        // as well, or its numbers and framing would meet the new drawing.
        Files::Write(files.drawing, Stripes({kRed, kGreen}, static_cast<int>(size.x), static_cast<int>(size.y)));
        for (const Path& made : {files.numbers(), files.info()}) std::filesystem::remove(made);
        StartTool();
        PreprocessingPreviewManager& preview = *Manager().previewManager;
        const Vec3 framed = preview.object().position();
        for (const char* button : {"Preview/Up", "Preview/Down", "Preview/Left", "Preview/Right"}) {
            if (button == lost || (button == std::string_view("Preview/Right") && !kept)) {
                Hold(button, 0.5);
                EXPECT_EQ(preview.object().position(), framed) << button;
            }
        }
        if (kept) {
            Hold(kept, 0.5);
            EXPECT_GT(std::abs(preview.GetOffset()), 0.1f);
            Hold(kept, 3);
            // For 300 x 200 the long side is 10 units and the short one 20/3. A square frame
            // leaves 10/3 over, half of it on each side: 5/3. The three extra seconds push the
            // frame against that limit.
            EXPECT_NEAR(std::abs(preview.GetOffset()), 5.0f / 3, 1e-4);
        }
        Hold("Preview/ZoomOut", 0.5);
        player.Screenshot(fmt::format("preparation-frame-{}-moved", name));

        player.Tap("Preview/Reset");
        player.RunSeconds(0.5);
        const Vec2 canvas = Manager().asset().canvas.size();
        // An orthographic size is half the visible height, so a square of the shorter side gives
        // 10/3 for the 3:2 shapes.
        EXPECT_NEAR(preview.previewCamera->orthographicSize(), std::min(canvas.x, canvas.y) / 2, 1e-4);
        EXPECT_EQ(preview.object().position(), Vec3(0, 0, framed.z));
        player.Screenshot(fmt::format("preparation-frame-{}-reset", name));
        player.QuitGame();
    }
}

TEST_F(PreparationStory, ADamagedFileIsReportedAndNothingIsWritten) {
    // The drawing comes last because each round deletes the file that it damaged, and the earlier
    // rounds still need an intact drawing.
    for (const Path& damaged :
         {content / "data.xml", files.numbers(), files.info(), files.rasterFront(), files.drawing}) {
        SCOPED_TRACE(damaged);
        // Text that breaks off in the middle is neither valid JSON nor XML nor an image, so it
        // serves for each of these files.
        Files::Write(damaged, R"({"data":[{"posi)");
        const auto before = ContentFiles();
        StartTool();
        EXPECT_THAT(player.TextOf("Notice/Text"), testing::HasSubstr(damaged.filename()));
        player.QuitGame();
        EXPECT_EQ(ContentFiles(), before);
        std::filesystem::remove(damaged);
    }
}

// An author who only looks at a picture that the game already ships leaves the repository as it was.
TEST_F(PreparationStory, LookingWithoutAnEditWritesNothing) {
    // Afterwards the former fox entry is called flag_color and the former whale entry fox_color.
    // The opened picture thus stands behind another entry, and a tool that moved it to the front
    // would change the file.
    std::string catalogue = Files::Read(SourceContentFolder() / "data.xml");
    const std::string fox = R"(name="fox_color")";
    catalogue = ReplaceAll(ReplaceAll(ReplaceAll(catalogue, fox, "@@"), R"(name="whale_color")", fox), "@@",
                           R"(name="flag_color")");
    Files::Write(content / "data.xml", catalogue);
    ASSERT_LT(catalogue.find("flag_color"), catalogue.find("fox_color")) << "the picture should not be listed first";
    files = PictureFiles{content / "pictures/10 Animals/fox_color.svg"};
    Files::Write(files.drawing, Stripes({kRed, kGreen, kBlue}));
    const auto before = ContentFiles();

    StartTool();
    player.Tap("Colors/2");
    player.RunSeconds(0.5);
    player.QuitGame();
    const auto after = ContentFiles();
    for (const auto& [path, text] : after) EXPECT_TRUE(before.contains(path)) << path << " was made";
    // Comparing inside EXPECT_TRUE keeps the whole catalogue out of the failure message.
    EXPECT_TRUE(Files::Read(content / "data.xml") == catalogue) << "data.xml changed";

    // A change is still saved, and only what it changed.
    StartTool();
    MoveColor("1", "2");
    player.QuitGame();
    EXPECT_TRUE(Files::Exists(files.info()));
    EXPECT_TRUE(Files::Read(content / "data.xml") == catalogue) << "data.xml changed";
}

TEST_F(PreparationStory, ClosingKeepsWhatTheToolDoesNotEdit) {
    const std::string catalogue =
        ReplaceAll(Files::Read(SourceContentFolder() / "data.xml"), "fox_color", "flag_color");
    Files::Write(content / "data.xml", catalogue);
    // A multiset of lines ignores their order but counts repeats, so closing may reorder the
    // entries but not lose, alter or double one.
    const auto entries = [](std::string_view text) {
        const auto lines = Split(text, '\n');
        return std::multiset<std::string>(lines.begin(), lines.end());
    };
    StartTool();
    player.QuitGame();
    EXPECT_EQ(entries(Files::Read(content / "data.xml")), entries(catalogue));

    Files::Write(files.rasterFront(), Png::Encode(Image(4, 4), Png::Channels::Rgba));
    StartTool();
    // From here on the session lists its catalogue in another folder. Closing must still record
    // the raster front in data.xml and write the picture into the new list.
    Session().ChooseCatalogue(ItemsDataType::Collections, true, content / "lists");
    player.RunSeconds(1);
    player.QuitGame();
    EXPECT_TRUE(XMLOp::Deserialize<Data::Data>(content / "data.xml").items.front()->rasterFront);
    EXPECT_THAT(Files::Read(content / "lists/data.json"), testing::HasSubstr("flag_color"));
}

TEST_F(PreparationStory, ThePaletteOfARedrawnPictureCanStillBeOrdered) {
    StartTool();
    player.QuitGame();
    std::vector<Color32> colors;
    // Red runs from 40 to 230 in steps of 10, which makes 20 different colours. The loop ends at
    // 240, before the 8-bit value could wrap round.
    for (std::uint8_t red = 40; red < 240; red += 10) colors.push_back({red, 200, 100});
    Files::Write(files.drawing, Stripes(colors));
    StartTool();

    // Twenty colours are wider than the screen.
    const float firstX = player.CenterOf("Colors/1").x;
    EXPECT_LT(firstX, 60);
    player.Drag(player.CenterOf("Colors/9"), player.CenterOf("Colors/7"), 0.3, 0.5);
    player.RunSeconds(1);
    const Vec2 scrolled = player.CenterOf("Colors/9");

    // Valid positions are 1 to 20; 0, 21 and a word must leave the order as it is.
    for (const char* bad : {"0", "21", "two"}) MoveColor(bad, "2");
    EXPECT_EQ(Manager().Data->GetUniqueColors(), colors);
    MoveColor("20", "1");
    player.RunSeconds(1);
    // Brings the last colour to the front and shifts the others back by one, which is what moving
    // 20 to 1 should do.
    std::rotate(colors.begin(), colors.end() - 1, colors.end());
    EXPECT_EQ(Manager().Data->GetUniqueColors(), colors);
    // Colors/9 names a place in the row, not a colour, so an unchanged x means that the row kept
    // its scroll position when it was rebuilt.
    EXPECT_NEAR(player.CenterOf("Colors/9").x, scrolled.x, 1);
    player.QuitGame();
}

}  // namespace
}  // namespace Tessarune
