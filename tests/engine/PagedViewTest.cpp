/*
 * Drives a paged view with finger drags and direct calls, then checks which page comes to rest and
 * which events were sent. MakeView builds a canvas with numbered pages, one toggle per page as its
 * bullet, and listeners that write to a shared list. PageAtRest lets a second pass for the
 * movement to settle and names the page that stands in the centre.
 */
#include "engine/ui/PagedView.h"

#include "engine/ui/Ui.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;

class PagedViewTest : public EngineTest {
protected:
    /// As wide as the screen, with one bullet for each page.
    PagedView& MakeView(int pages, PagedView::Ends ends) {
        // Created inactive so that the content, bullets, pages and listeners are in place before
        // the view's hooks run. Activating the canvas comes last, followed by one frame for the
        // view to set itself up.
        SceneObject& canvas = NewObject(false);
        canvas.Add<Canvas>();
        auto& view = canvas.AddChild("View").Add<PagedView>();
        view.content = view.object().AddChild("Content").rect();
        view.pagination = canvas.AddChild("Bullets", false);
        view.ends = ends;
        for (int i = 0; i < pages; ++i) {
            view.content->object().AddChild(std::to_string(i));
            view.pagination->AddChild("Bullet").Add<Toggle>();
        }
        view.onChangeStart.Add(view, [this] { events.emplace_back("start"); });
        view.onPageChanged.Add(view, [this](int page) { events.push_back(fmt::format("page {}", page)); });
        view.onChangeEnd.Add(view, [this](int page) { events.push_back(fmt::format("end {}", page)); });
        canvas.SetActive(true);
        RunFrames();
        return view;
    }

    std::string PageAtRest(const PagedView& view) {
        RunSeconds(1);
        for (SceneObject* page : view.content->object().Children()) {
            // Compares with exactly 0, so a page that stops slightly off centre counts as not at
            // rest and gives "none", as does a view without pages.
            if (page->rect().anchoredPosition().x == 0) return page->name();
        }
        return "none";
    }

    const Vec2 middle{270, 500};
    std::vector<std::string> events;
};

TEST_F(PagedViewTest, ADragTurnsThePageWhenItIsLongOrQuickEnough) {
    struct Case {
        float pixels;
        int frames;
        double hold;
        const char* page;
    };
    PagedView& view = MakeView(4, PagedView::Ends::Stop);
    // Each drag starts again from page 1, and a negative distance leads to the next page. The same
    // 60 pixels turn the page in 2 frames without a hold, but not when slow and held. The 260
    // pixels in a single frame still move just one page.
    for (const Case& drag : {Case{-60, 10, 0.3, "1"}, Case{-60, 2, 0, "2"}, Case{-200, 10, 0.3, "2"},
                             Case{200, 10, 0.3, "0"}, Case{-260, 1, 0, "2"}}) {
        view.JumpToScreen(1);
        DragFinger(*this, middle, {drag.pixels, 0}, drag.frames, drag.hold);
        EXPECT_EQ(PageAtRest(view), drag.page) << drag.pixels << " pixels in " << drag.frames << " frames";
    }

    view.JumpToScreen(0);
    DragFinger(*this, middle, {250, 0});
    EXPECT_EQ(PageAtRest(view), "0");
}

TEST_F(PagedViewTest, OneChangeStartsAndEndsOnceAndLightsItsBullet) {
    PagedView& view = MakeView(4, PagedView::Ends::Stop);
    view.NextScreen();
    RunFrames(2);
    view.NextScreen();
    // There is no page 9 among four, and the request is ignored rather than clamped to the last
    // page: the view still ends on 2 and no further event appears.
    view.GoToScreen(9);

    EXPECT_EQ(PageAtRest(view), "2");
    // The second NextScreen arrives while the first move is under way, so both pages are reported
    // but they share one start and one end.
    EXPECT_THAT(events, ElementsAre("start", "page 1", "page 2", "end 2"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(view.pagination->Child(i).Get<Toggle>()->IsOn(), i == 2);
}

TEST_F(PagedViewTest, TheEndsStopRewindOrLoop) {
    using Ends = PagedView::Ends;
    for (const Ends ends : {Ends::Stop, Ends::Rewind, Ends::Loop}) {
        PagedView& view = MakeView(3, ends);
        view.JumpToScreen(2);
        view.NextScreen();
        RunFrames(2);
        // Two frames into the move, the direction tells the modes apart. Loop carries the last
        // page on to the left, below 0; Rewind takes it right, back across the row; Stop leaves it
        // at 0.
        const float lastPageX = view.content->object().Child(2).rect().anchoredPosition().x;
        EXPECT_EQ(lastPageX < 0, ends == Ends::Loop);
        EXPECT_EQ(PageAtRest(view), ends == Ends::Stop ? "2" : "0");
    }
}

// Kept in the middle, the current page of a short row would leave the room on one side of it empty.
TEST_F(PagedViewTest, PagesThatAllFitStandStillInTheMiddleWhicheverIsCurrent) {
    PagedView& view = MakeView(2, PagedView::Ends::Rewind);
    view.spacing = 20;
    view.SetPageSize({100, 50});
    for (const int page : {0, 1, 0}) {
        view.GoToScreen(page);
        RunSeconds(1);
        EXPECT_EQ(view.currentPage(), page);
        // The row is 100 + 20 + 100 = 220 wide, so centring it puts the page centres at -60 and
        // 60, whichever page is current.
        EXPECT_EQ(view.content->object().Child(0).rect().anchoredPosition().x, -60);
        EXPECT_EQ(view.content->object().Child(1).rect().anchoredPosition().x, 60);
    }
    view.SetPageSize({1000, 50});
    view.JumpToScreen(1);
    EXPECT_EQ(PageAtRest(view), "1") << "a row wider than the view brings the current page to the middle";
}

TEST_F(PagedViewTest, PagesComeAndGoWithoutLosingTheCurrentOne) {
    PagedView& view = MakeView(3, PagedView::Ends::Loop);
    view.PreviousScreen();
    RunFrames(2);
    // Arrives while the view is still moving from page 0 round to page 2, and must not divert it.
    view.AddPage(NewObject().AddChild("3"));
    EXPECT_EQ(PageAtRest(view), "2");

    view.RemovePage(0);
    EXPECT_EQ(PageAtRest(view), "2");
    // After the first removal the row is 1, 2, 3, so index 1 is the current page "2". The page
    // that follows takes over its place.
    view.RemovePage(1);
    EXPECT_EQ(PageAtRest(view), "3");

    view.RemovePage(0);
    view.RemovePage(0);
    // With the last page gone, a move has no target and must simply do nothing.
    view.NextScreen();
    EXPECT_EQ(PageAtRest(view), "none");
}

}  // namespace
}  // namespace Tessarune
