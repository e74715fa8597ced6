/*
 * Drives the interface as a player would: pointer, text and key events go into the engine's input,
 * frames are run, and then rectangles, scroll positions and callbacks are read back. Input is
 * queued, so nothing reacts until frames run, and Tap and Drag run them themselves. Pointer
 * positions are screen pixels with y pointing up, while sizes and offsets are canvas units. The
 * last tests measure text directly, without input.
 */
#include "engine/ui/Ui.h"

#include "engine/text/ShortenedText.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/ToastFade.h"

#include "scenes/Widgets.h"
#include "support/EngineTest.h"

namespace Tessarune {
namespace {

using namespace Widgets;
using testing::ElementsAre;

class Ui : public EngineTest {
protected:
    void Tap(Vec2 point) {
        // Both in one frame, as a quick click on a slow machine arrives.
        GetInput().PushPointerDown(0, point);
        GetInput().PushPointerUp(0, point);
        RunFrames(2);
    }

    // Moves in eleven steps from start to end, one per frame, so that a view sees a travelling
    // finger with a speed and not a single jump.
    void Drag(Vec2 from, Vec2 to) {
        GetInput().PushPointerDown(0, from);
        for (int step = 0; step <= 10; ++step) {
            GetInput().PushPointerMove(0, glm::mix(from, to, static_cast<float>(step) / 10));
            RunFrames();
        }
        GetInput().PushPointerUp(0, to);
        RunFrames();
    }

    // In the same screen pixels that the pointer events use, so the result can be handed straight
    // to Tap or Drag.
    static Vec2 CenterOf(const Component& component) { return component.rect().ScreenBounds().center(); }

    SceneObject& canvas = AddCanvas(NewObject(), "Canvas", 0).object();
    int clicks = 0;
};

TEST_F(Ui, EdgeOffsetsAnchorsAndPositionsAgree) {
    UiRect& band = AddGroup(canvas, "Band").AlongBottom(400, Insets::All(40));
    // The canvas scale is 0.375: an inset of 40 units is 15 pixels, the height of 400 is 150, and
    // the width of 510 pixels is 1360 units.
    EXPECT_EQ(band.ScreenBounds(), (Rect{15, 15, 510, 150}));

    // Moving the upper right corner up by 80 leaves the lower edge where it was, so the height
    // grows from 400 to 480 and the width stays.
    band.SetOffsetMax(band.offsetMax() + Vec2(0, 80));
    EXPECT_EQ(band.size(), Vec2(1360, 480));
    // Positions are in screen pixels: 300 / 0.375 gives the 800 units expected from the anchor.
    band.object().SetPosition({270, 300, 0});
    EXPECT_NEAR(band.anchoredPosition().y, 800, 0.01f);
}

TEST_F(Ui, ATapGoesToTheTopmostThingThatCatchesInput) {
    Button& button = AddButton(canvas, "Button", "Go");
    button.onClick.Add(button, [this] { ++clicks; });
    // Added after the button and therefore above it. Though it is fully clear, it still takes the
    // tap.
    UiImage& cover = AddPanel(canvas, "Cover", kClear);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 0);

    cover.object().Add<CanvasGroup>().blocksInput = false;
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);

    // The press begins on the button but ends far outside it, which must not count as a click.
    Drag(CenterOf(button), {5, 5});
    button.SetInteractable(false);
    Tap(CenterOf(button));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AReleaseReachesWhoeverTookThePress) {
    struct Holder : Component, PressHandler {
        bool isHeld = false;
        void OnPointerDown(const Pointer&) override { isHeld = true; }
        void OnPointerUp(const Pointer&) override { isHeld = false; }
    };
    auto& holder = AddPanel(canvas, "Panel").object().Add<Holder>();
    GetInput().PushPointerDown(0, {100, 100});
    RunFrames();
    ASSERT_TRUE(holder.isHeld);

    // The holder is switched off and the finger lifts outside the screen. Without the release it
    // would believe itself held for good.
    holder.object().SetActive(false);
    GetInput().PushPointerUp(0, {-50, -50});
    RunFrames();
    EXPECT_FALSE(holder.isHeld);
}

TEST_F(Ui, NestedViewsShareDragsByDirectionAndSpringBackExactly) {
    ScrollView& pager = AddScrollView(canvas, "Pager", Axis::Horizontal);
    pager.content->SetWidth(5000);
    ScrollView& list = AddScrollView(pager.content->object(), "List", Axis::Vertical);
    list.content->SetHeight(20000);
    auto& cell = list.content->object().Add<Button>();
    cell.onClick.Add(cell, [this] { ++clicks; });
    float reported = 0;
    list.onValueChanged.Add(list, [&](Vec2 position) { reported = position.y; });

    // The finger goes 400 pixels down and 10 aside, so the list takes the drag. It already stands
    // at its top, position 1, and is pulled beyond that.
    Drag({270, 900}, {280, 500});
    EXPECT_GT(reported, 1);
    RunSeconds(2);
    // Compared exactly: a spring that merely came close to 1 would leave the list forever a little
    // off its edge.
    EXPECT_EQ(reported, 1);
    EXPECT_EQ(pager.normalizedPosition().x, 0);

    // Now the sideways part is the larger one, so the drag passes from the inner list to the pager
    // around it.
    Drag({500, 600}, {300, 610});
    EXPECT_GT(pager.normalizedPosition().x, 0);
    EXPECT_EQ(reported, 1);

    Drag({270, 300}, {270, 600});
    const float atRelease = reported;
    // Nothing touches the list here; it must glide on by itself, further from the top.
    RunSeconds(0.3);
    EXPECT_LT(reported, atRelease);
    // The tap lands on the cell while the list glides. It must stop the list and not press the
    // cell.
    Tap({270, 600});
    EXPECT_EQ(list.velocity(), Vec2(0));
    EXPECT_EQ(clicks, 0) << "catching a moving list is no click";
}

// A pull-to-refresh asks for a finger's travel, however little of it the content follows.
TEST_F(Ui, AnElasticEdgeTellsHowFarTheFingerTravelledPastIt) {
    ScrollView& list = AddScrollView(canvas, "List", Axis::Vertical);
    list.content->SetHeight(20000);
    const float unitsPerPixel = 1 / canvas.Get<Canvas>()->scaleFactor();
    for (const float pixels : {60.0f, 200.0f, 400.0f}) {
        constexpr int kSteps = 40;
        GetInput().PushPointerDown(0, {270, 900});
        RunFrames();
        for (int step = 1; step <= kSteps; ++step) {
            // The finger moves down in 40 equal steps, pulling the list beyond its top.
            GetInput().PushPointerMove(0, {270, 900 - pixels * static_cast<float>(step) / kSteps});
            RunFrames();
        }
        const float pull = list.Overscroll().y;
        const float travel = pixels * unitsPerPixel;
        // The edge resists, so the content follows by less than the finger's way.
        EXPECT_LT(std::abs(pull), travel) << pixels;
        // The finger moves a little before a drag begins.
        const float slop = (DragThreshold() + pixels / kSteps) * unitsPerPixel;
        EXPECT_NEAR(std::abs(list.TravelForPull(1, pull)), travel - slop / 2, slop / 2 + 0.5f) << pixels;
        GetInput().PushPointerUp(0, {270, 900 - pixels});
        // Time to spring back, so that the next length starts from rest.
        RunSeconds(2);
        EXPECT_EQ(list.TravelForPull(1, list.Overscroll().y), 0);
    }
}

TEST_F(Ui, AColumnGrowsWithItsWrappedText) {
    const DialogFrame frame = AddDialogFrame(canvas, "Dialog");
    Label& text = AddParagraph(frame.card, "Text", "Short");
    const Button& button = AddButton(frame.card, "Button", "Go");
    frame.root.SetActive(true);
    RunSeconds(0.5);
    const float shortHeight = frame.card.rect().height();

    text.SetText("Очень длинная строка, которая никак не поместится в одну линию и даже в две линии этой карточки");
    RunFrames();
    EXPECT_GT(frame.card.rect().height(), shortHeight + 100);
    EXPECT_FALSE(text.Overflows());
    // With y pointing up, this says that the button's top edge is below the text's bottom edge:
    // the taller text pushed it down.
    EXPECT_LT(button.rect().ScreenBounds().max().y, text.rect().ScreenBounds().y);

    // The same text in a fixed box that cannot grow, to show that Overflows does report true when
    // there is too little room.
    Label& cramped = AddLabel(canvas, "Cramped", text.text());
    cramped.rect().Place(Anchor::kCenter, {0, 0}, {300, 100});
    EXPECT_TRUE(cramped.Overflows());
}

TEST_F(Ui, TextWithCyrillicLettersIsNeverSetInTheDisplayFace) {
    struct Case {
        const char* text;
        FontFace face;
    };
    // The display face draws some Cyrillic letters in forms that a Russian reader takes for Latin ones ("д" as "g").
    for (const auto& [text, face] : {Case{"Time to unwind", FontFace::Display},
                                     {"Más juegos, ação", FontFace::Display},
                                     {"Время отдыха", FontFace::Bold},
                                     {"Tessarune · Ада", FontFace::Bold}}) {
        SCOPED_TRACE(text);
        // The display face is requested for each text. One Cyrillic letter moves the whole line to
        // the bold face, so a line never mixes two faces.
        const TextLayout layout = LayoutText(text, FontFace::Display);
        EXPECT_EQ(layout.face, face);
        // Glyph 0 is what a font draws for a character it lacks.
        EXPECT_THAT(layout.glyphs, testing::Each(testing::Field(&TextLayout::Glyph::id, testing::Ne(0u))));
    }
    EXPECT_EQ(LayoutText("Время", FontFace::Regular).face, FontFace::Regular);
}

TEST_F(Ui, ATextFieldEditsWholeCharactersAndKeepsBackToItself) {
    // Created inactive so that its label and length limit are in place before the field wakes up.
    SceneObject& object = canvas.AddChild("Field", false);
    auto& field = object.Add<TextField>();
    field.label = AddLabel(object, "Label", "");
    // Counted in characters: "Зоечка" is cut to "Зоеч", and Backspace takes the last letter to
    // leave "Зое". Counted in bytes, two letters would already fill the limit.
    field.maxLength = 4;
    std::vector<std::string> edits;
    field.onEndEdit.Add(field, [&](const std::string& text) { edits.push_back(text); });
    object.SetActive(true);

    Tap(CenterOf(field));
    GetInput().PushText("Зоечка");
    GetInput().PushKey(Key::Backspace);
    GetInput().PushKey(Key::Back);
    RunFrames(3);
    EXPECT_THAT(edits, ElementsAre("Зое"));
    // Back ended the editing. Were it still visible, the screen behind the field could react to it
    // as well.
    EXPECT_FALSE(GetInput().WasKeyPressed(Key::Back));
}

TEST_F(Ui, ASecondMessageStaysForItsWholeTimeAndOnlyItsOwnEndIsTold) {
    CanvasGroup& group = NewObject().Add<CanvasGroup>();
    group.SetAlpha(0);
    int firstEnds = 0;
    int secondEnds = 0;
    ToastFade::Play(group, 2, [&firstEnds] { ++firstEnds; });
    RunSeconds(1.5);
    // Starts 1.5 seconds into the first message, on the same group, and takes it over.
    ToastFade::Play(group, 2, [&secondEnds] { ++secondEnds; });
    // By now the first one would have faded out.
    RunSeconds(3);
    // Three seconds into the second message it is still fully shown; 1.1 seconds later it has
    // faded. A leftover fade of the first would have lowered the value here.
    EXPECT_EQ(group.alpha(), 1);
    RunSeconds(1.1);
    EXPECT_EQ(group.alpha(), 0);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
}

/// Every lead byte is followed by all of its continuation bytes.
bool IsWholeUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The first byte tells the length: "и" is D0 B8, and D0 gives 2. A byte from 80 to BF
        // cannot begin a letter and gives 0, which is how a text cut inside a letter is noticed.
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        }
        i += length;
    }
    return true;
}

TEST_F(Ui, ALongPathLosesItsMiddleAndKeepsBothEndsAndWholeLetters) {
    const std::string path = "/home/игрок/Pictures/Tessarune/Tessarune 2027-01-04 10.30.00.png";
    const float whole = LayoutText(path, FontFace::Regular).size.x;
    // A width that fits exactly must leave the path alone.
    EXPECT_EQ(ShortenedInTheMiddle(path, FontFace::Regular, whole), path);
    for (const float share : {0.8f, 0.5f, 0.2f}) {
        const std::string shown = ShortenedInTheMiddle(path, FontFace::Regular, whole * share);
        SCOPED_TRACE(shown);
        EXPECT_LE(LayoutText(shown, FontFace::Regular).size.x, whole * share);
        const std::size_t gap = shown.find("…");
        ASSERT_NE(gap, std::string::npos);
        EXPECT_TRUE(path.starts_with(shown.substr(0, gap)));
        // The ellipsis takes three bytes in UTF-8, so its own size is skipped rather than one
        // character.
        EXPECT_TRUE(path.ends_with(shown.substr(gap + std::string_view("…").size())));
        EXPECT_TRUE(IsWholeUtf8(shown.substr(0, gap))) << "a letter was cut";
        // Starts at the ellipsis, itself whole, so a tail that begins inside a letter shows up as
        // a stray byte right after it.
        EXPECT_TRUE(IsWholeUtf8(shown.substr(gap)));
    }
}

}  // namespace
}  // namespace Tessarune
