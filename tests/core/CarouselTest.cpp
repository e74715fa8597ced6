/*
 * Drives the carousel and its helpers through buttons, swipes, a scrollbar, timed paging and
 * direct calls, and checks where the pages come to rest. The fixture builds the tree on an
 * inactive canvas. A test first sets its options, then calls Start, which adds the pages and
 * activates the canvas. PageAtRest lets movement settle and reads the result from the screen,
 * while the events list records how each page change began and ended.
 */
#include "core/carousel/HorizontalScrollSnap.h"
#include "core/carousel/InfiniteScroll.h"
#include "core/carousel/NestedChildScrollRect.h"
#include "core/carousel/ScrollManager.h"
#include "core/carousel/ScrollManager2.h"
#include "engine/ui/Ui.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Tessarune::Common {
namespace {

using testing::ElementsAre;

/// The canvas has one unit for each pixel, so a page is 540 wide.
class CarouselTest : public EngineTest {
protected:
    CarouselTest() {
        canvas.Add<Canvas>().SetReferenceResolution(GetScreen().size());
        auto& view = snap.object().Add<ScrollView>();
        view.horizontal = true;
        view.vertical = false;
        view.content = content.rect();
        snap.OnSelectionChangeStartEvent.Add(snap, [this] { events.emplace_back("start"); });
        snap.OnSelectionChangeEndEvent.Add(snap, [this](int page) { events.push_back(fmt::format("end {}", page)); });
    }

    void Start(int pages, bool endless = false) {
        for (int i = 0; i < pages; ++i) content.AddChild(std::to_string(i));
        // InfiniteScroll joins before the canvas is activated, so the carousel has it from its
        // first frame.
        if (endless) snap.object().Add<InfiniteScroll>().threshold = 0;
        canvas.SetActive(true);
        RunFrames(2);
    }

    // Gives the name of the page whose left edge is on the left edge of the screen, or "none".
    // Names stay with their pages, so the answer does not depend on the order of the children.
    std::string PageAtRest() {
        RunSeconds(4);
        for (SceneObject* page : content.Children()) {
            if (std::abs(page->rect().ScreenBounds().x) < 0.01f) return page->name();
        }
        return "none";
    }

    // A negative distance moves the finger left and so leads towards the next page.
    void Swipe(float distance) { DragFinger(*this, {270, 500}, {distance, 0}, 4, 0.5); }

    // These initialisers run in the order of declaration, before the constructor's body. The
    // canvas has to stay first, because the other two objects are made inside it.
    SceneObject& canvas = NewObject(false);
    HorizontalScrollSnap& snap = canvas.AddChild("Carousel").Add<HorizontalScrollSnap>();
    SceneObject& content = snap.object().AddChild("Content");
    std::vector<std::string> events;
};

TEST_F(CarouselTest, ButtonsPageThroughAndTheLastPageLeadsToTheFirst) {
    auto& next = canvas.AddChild("Next").Add<Button>();
    auto& previous = canvas.AddChild("Previous").Add<Button>();
    snap.NextButton = next.object();
    snap.PrevButton = previous.object();
    Start(2);
    EXPECT_FALSE(previous.IsInteractable());
    // The first page has nothing before it. The event list at the end starts with the move to page
    // 1, so this call must neither move nor report anything.
    snap.PreviousScreen();

    next.onClick();
    EXPECT_EQ(PageAtRest(), "1");
    EXPECT_FALSE(next.IsInteractable());
    // The button is disabled on the last page, but the call itself still works and wraps round to
    // the first.
    snap.NextScreen();
    EXPECT_EQ(PageAtRest(), "0");
    EXPECT_THAT(events, ElementsAre("start", "end 1", "start", "end 0"));
}

TEST_F(CarouselTest, EachSwipeRuleLandsOnItsPage) {
    struct Case {
        bool hard;
        bool fast;
        float distance;
        const char* page;
    };
    Start(5);
    // Half a page is 270 units. With neither rule, 120 falls back and 300 moves on. The hard rule
    // moves on somewhere between 100 and 120, and 400 still turns one page. Under the fast rule a
    // short 120 is enough, 220 is not, and 300 is past the half again.
    for (const Case& swipe : {Case{true, false, -100, "2"}, Case{true, false, -120, "3"}, Case{true, false, 400, "1"},
                              Case{false, true, 120, "1"}, Case{false, true, -220, "2"}, Case{false, true, -300, "3"},
                              Case{false, false, -120, "2"}, Case{false, false, -300, "3"}}) {
        snap.UseHardSwipe = swipe.hard;
        snap.UseFastSwipe = swipe.fast;
        snap.JumpToScreen(2);
        // Drops anything the jump reported, so that the list holds the swipe's events alone. A
        // swipe that falls back to page 2 still reports a start and an end.
        events.clear();
        Swipe(swipe.distance);
        EXPECT_EQ(PageAtRest(), swipe.page) << swipe.hard << swipe.fast << " " << swipe.distance;
        EXPECT_THAT(events, ElementsAre("start", std::string("end ") + swipe.page));
    }
}

TEST_F(CarouselTest, ALockedDragStopsFollowingAndLetsGoAtItsEnd) {
    snap.UseLockDistance = true;
    Start(3);
    // Without the lock, 440 units would be well past half a page and lead to page 1.
    Swipe(-440);
    EXPECT_EQ(PageAtRest(), "0");
    // A view left disabled would ignore the next drag.
    EXPECT_TRUE(snap.object().Get<ScrollView>()->IsEnabled());
}

TEST_F(CarouselTest, AnEndlessOneGoesRoundBothWaysAndTakesTheShorterWay) {
    // The swipes of 200 are shorter than half a page, so they need the hard rule to turn one.
    snap.UseHardSwipe = true;
    Start(3, true);
    for (const auto& [distance, page] : {std::pair(200.0f, "2"), {200, "1"}, {200, "0"}, {200, "2"}, {-200, "0"}}) {
        Swipe(distance);
        EXPECT_EQ(PageAtRest(), page);
        EXPECT_EQ(snap.CurrentPageObject()->name(), page);
    }

    const float before = content.localPosition().x;
    snap.GoToScreen(2);
    EXPECT_EQ(PageAtRest(), "2");
    // From page 0 to page 2 is one step back or two steps on. The content moves right by one page,
    // 540, instead of left by 1080.
    EXPECT_FLOAT_EQ(content.localPosition().x - before, 540);

    // Page 4 of an endless row of three is one full round and one page more: 4 = 1 * 3 + 1.
    snap.SetCurrentPage(4);
    EXPECT_EQ(snap.currentPage(), 1);
    EXPECT_EQ(snap.infiniteWindow(), 1);
}

TEST_F(CarouselTest, PagesComeAndGoDownToOneAndNone) {
    snap.PageStep = 0;
    Start(1);
    EXPECT_EQ(PageAtRest(), "0");

    snap.AddChild(canvas.AddChild("1"));
    // With a PageStep of 0 the second page stands three page widths along, at 1620.
    EXPECT_EQ(content.Child(1).rect().ScreenBounds().x, 3 * 540);
    // Makes the page that is about to be removed the current one, so the carousel has to fall back
    // to page 0.
    snap.JumpToScreen(1);
    EXPECT_EQ(snap.RemoveChild(2), nullptr);
    EXPECT_EQ(snap.RemoveChild(1)->name(), "1");
    EXPECT_EQ(PageAtRest(), "0");

    EXPECT_EQ(snap.RemoveAllChildren().size(), 1);
    // Paging with no pages left must do nothing.
    snap.NextScreen();
    EXPECT_EQ(PageAtRest(), "none");
}

TEST_F(CarouselTest, PagesByItselfAndKeepsOnlyNearPagesActive) {
    snap.MaskArea = snap.rect();
    Start(6);
    snap.SetTimeBetweenPagesSwiping(2);
    snap.StartAutoScrollingPages();
    // Pages turn after 2, 4 and 6 seconds. Stopping at 7.5 leaves time for the third turn to
    // finish and is still before the fourth.
    RunSeconds(7.5);

    EXPECT_EQ(snap.currentPage(), 3);
    // The current page and its neighbour on either side stay active, here 2, 3 and 4.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(content.Child(i).IsActive(), i >= 2 && i <= 4) << i;
}

TEST_F(CarouselTest, AScrollbarSnapsToAPageWhenItIsLetGo) {
    auto& bar = canvas.AddChild("Bar").Add<Scrollbar>();
    bar.rect().AlongBottom(50);
    bar.handle = bar.object().AddChild("Handle").rect();
    snap.object().Get<ScrollView>()->horizontalScrollbar = bar;
    Start(3);
    // A height of 25 is the middle of the 50 unit bar. The finger never touches the pages, so the
    // snap has to follow from letting go of the bar.
    DragFinger(*this, {90, 25}, {200, 0});
    EXPECT_EQ(PageAtRest(), "1");
}

TEST_F(CarouselTest, ANestedListKeepsUprightDragsAndPassesSidewaysOnesOn) {
    auto& list = content.AddChild("List").Add<NestedChildScrollRect>();
    list.content = list.object().AddChild("Items").rect().AlongTop(5000);
    Start(1);

    // The drag leans sideways by 20 units, but is mainly upright, so the list must scroll and the
    // carousel must stay.
    DragFinger(*this, {270, 300}, {-20, 400}, 4, 0.5);
    EXPECT_EQ(PageAtRest(), "List");
    EXPECT_GT(list.content->anchoredPosition().y, 300);
    Swipe(-300);
    EXPECT_EQ(PageAtRest(), "0");
}

TEST_F(CarouselTest, ThePrototypeStripsWidenTheCurrentCell) {
    auto& view = canvas.AddChild("Strip").Add<PagedView>();
    view.content = view.object().AddChild("Content").rect();
    auto& first = view.object().Add<ScrollManager>();
    auto& second = view.object().Add<ScrollManager2>();
    first.scroll = second.scroll = view;
    for (int i = 0; i < 3; ++i) {
        // Each cell has a holder of its own, so the local positions checked below are measured
        // from separate parents.
        SceneObject& cell = view.content->object().AddChild("Holder").AddChild("Cell");
        cell.rect().Place(Anchor::kCenter, {0, 0}, {200, 100});
        first.cells.emplace_back(cell.Add<MyCell>());
        second.cells.emplace_back(cell.Add<MyCell2>());
    }
    // Adds no pages to the carousel. It is called to activate the canvas, once the cells are in
    // place.
    Start(0);
    view.NextScreen();
    RunSeconds(1);

    EXPECT_EQ(first.cells[0]->minSize().x, 200);
    EXPECT_EQ(first.cells[1]->minSize().x, 300);
    // The change of cell is logged once, not in every frame of the movement.
    EXPECT_EQ(log.Matching("1 > 0").size(), 1);
    EXPECT_EQ(second.cells[1]->rect().width(), 300);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(second.cells[i]->object().localPosition().x, 50 + 50 * i);
}

}  // namespace
}  // namespace Tessarune::Common
