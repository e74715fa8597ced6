/*
 * Scrolls lists and grids that reuse a few item views for many items, and checks which items get
 * bound, how far a pull goes and where a pager stops. The test adapters record what the base
 * classes ask of them. MakeView puts an adapter on a scroll view and sets the item template before
 * ResetItems, which needs it to build views.
 */
#include "engine/ui/GridAdapter.h"
#include "engine/ui/PageSnapper.h"
#include "scenes/Widgets.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;

UiRect& BuildItem(SceneObject& object) {
    return object.rect();
}

// Keeps creation apart from binding: bound grows with each cell that comes into view, while
// created must stop growing once there are enough cells to reuse.
struct TestGrid : GridAdapter<GridParams, ViewsHolder> {
    int created = 0;
    std::vector<int> bound;

    void OnCellViewsHolderCreated(ViewsHolder&) override { ++created; }
    void UpdateCellViewsHolder(ViewsHolder& cell) override { bound.push_back(cell.itemIndex); }
};

struct TestPager : ListAdapter<ListParams, ViewsHolder> {
    std::unique_ptr<ViewsHolder> CreateViewsHolder(int index) override {
        auto page = std::make_unique<ViewsHolder>();
        page->Init(parameters.itemTemplate, content(), index);
        return page;
    }
    void UpdateViewsHolder(ViewsHolder&) override {}
};

/// The view fills a phone's canvas, 1440 by 3120 units; a grid's cells are 720 square.
class RecyclingTest : public EngineTest {
protected:
    template <class Adapter>
    Adapter& MakeView(Axis axis, int count) {
        SceneObject& canvas = Widgets::AddCanvas(NewObject(), "Canvas", 0).object();
        auto& view = Widgets::AddScrollView(canvas, "View", axis).object().template Add<Adapter>();
        view.parameters.itemTemplate = {"Item", BuildItem};
        view.ResetItems(count);
        return view;
    }
};

TEST_F(RecyclingTest, ALongGridBindsOnlyWhatComesIntoView) {
    auto& grid = MakeView<TestGrid>(Axis::Vertical, 5001);
    grid.ScrollTo(1000, 0.5f, 0.5f);
    // Cells stand two to a row, and the view is 3120 / 720 = 4.33 rows high. With row 500 in the
    // middle, two rows show at least partly on either side, which makes rows 498 to 502, or items
    // 996 to 1005.
    EXPECT_THAT(grid.bound, ElementsAre(996, 997, 998, 999, 1000, 1001, 1002, 1003, 1004, 1005));
    const Rect cell = grid.GetItemViewsHolderIfVisible(1001)->root->rect().ScreenBounds();
    // Item 1001 is in the right column, centred at 1080 of 1440 units. At 540 pixels for 1440
    // units that is 405, and half the height of 3120 is 585.
    EXPECT_NEAR(cell.center().x, 405, 0.1);
    EXPECT_NEAR(cell.center().y, 585, 0.1);

    grid.bound.clear();
    grid.ScrollTo(1002, 0.5f, 0.5f);
    // One row further down, 996 and 997 leave and their cells are bound again for 1006 and 1007;
    // the rest stay untouched.
    EXPECT_THAT(grid.bound, ElementsAre(1006, 1007));

    grid.ScrollTo(5000, 0.5f, 0.5f);
    // The last item cannot reach the middle, so the scroll stops at the bottom, which is 0; the
    // top is 1.
    EXPECT_NEAR(grid.GetNormalizedPosition(), 0, 1e-6);
    EXPECT_EQ(grid.bound.back(), 5000);
    EXPECT_EQ(grid.created, 10);

    grid.ResetItems(3);
    RunFrames();
    EXPECT_EQ(grid.VisibleItemsCount(), 3);
    EXPECT_EQ(grid.GetNormalizedPosition(), 1);
}

TEST_F(RecyclingTest, APullPastTheTopIsMeasuredHoweverFewItemsThereAre) {
    for (const int count : {0, 3, 100}) {
        StartEngine();
        auto& grid = MakeView<TestGrid>(Axis::Vertical, count);
        double position = 0;
        grid.onScrollPositionChanged.Add(grid, [&](double value) { position = value; });
        RunFrames();

        DragFinger(*this, {270, 900}, {0, -400});
        const float pull = -grid.scrollView().Overscroll().y;
        EXPECT_GT(pull, 300) << count;
        // Past the top the position exceeds 1 by the pull divided by the content size. Multiplying
        // gives the pull back, which with no items works only if the content size is not 0.
        EXPECT_NEAR((position - 1) * grid.GetContentSize(), pull, 0.5) << count;
        RunSeconds(1.5);
        EXPECT_NEAR((position - 1) * grid.GetContentSize(), 0, 0.01) << count;
    }
}

TEST_F(RecyclingTest, APagerComesToRestOnOnePage) {
    auto& pager = MakeView<TestPager>(Axis::Horizontal, 3);
    pager.object().Add<PageSnapper>().pager = pager;
    RunFrames();

    struct Swipe {
        const char* what;
        float pixels;
        double holdSeconds;
        int page;
    };
    // The swipes build on each other: each starts from the page on which the one before it ended,
    // so their order matters.
    for (const Swipe& swipe : {Swipe{"a short drag", -150, 0.3, 0},
                               {"a short flick", -100, 0, 1},
                               {"a long drag", -350, 0.3, 2},
                               {"past the end", -300, 0, 2},
                               {"a flick back", 100, 0, 1}}) {
        DragFinger(*this, {400, 600}, {swipe.pixels, 0}, 10, swipe.holdSeconds);
        RunSeconds(1);
        // Has to hold before the next line, because holder 0 is the first visible one, not the one
        // for item 0.
        ASSERT_EQ(pager.VisibleItemsCount(), 1) << swipe.what;
        EXPECT_EQ(pager.GetItemViewsHolder(0)->itemIndex, swipe.page) << swipe.what;
    }

    // Three pages rest at 0, 0.5 and 1, so 0.9 must settle at 1, even though no finger was
    // involved.
    pager.SetNormalizedPosition(0.9);
    RunSeconds(1);
    EXPECT_EQ(pager.GetNormalizedPosition(), 1);
}

}  // namespace
}  // namespace Tessarune
