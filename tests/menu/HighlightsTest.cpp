/*
 * Checks a countdown to local midnight under a controlled clock, the parsing of a promo list, and
 * how the promo block is placed on a phone and on a tablet.
 */
#include "engine/ui/Canvas.h"
#include "menu/TimerManager.h"
#include "menu/promo/PromoBlock.h"
#include "menu/promo/PromoStruct.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using namespace std::chrono_literals;

using CountdownTest = EngineTest;

TEST_F(CountdownTest, CountsToLocalMidnightAndCatchesUpAfterAPause) {
    const UtcTime day = std::chrono::sys_days(2026y / 3 / 14);
    clock.utcOffset = 3h;
    clock.step = 0.03;  // no whole second falls on a frame
    // 20:59:58 UTC is 23:59:58 at three hours ahead, two seconds before local midnight.
    clock.SetNow(day + 20h + 59min + 58s);
    // Starts inactive, so that the label and the callback are in place before the timer first
    // runs.
    SceneObject& object = NewObject(false);
    auto& label = object.Add<Label>();
    auto& timer = object.Add<Menu::TimerManager>();
    timer.timerText = label;
    int dayChanges = 0;
    timer.onDayChange = [&dayChanges] { ++dayChanges; };
    object.SetActive(true);
    EXPECT_EQ(label.text(), "00:00:02");

    // Half a second past midnight the label still rests at zero and no change of day is reported.
    // After one more second local time is 00:00:01.5, which leaves 23:59:58 and a fraction.
    RunSeconds(2.5);
    EXPECT_EQ(label.text(), "00:00:00");
    EXPECT_EQ(dayChanges, 0);
    RunSeconds(1);
    EXPECT_EQ(label.text(), "23:59:58");
    EXPECT_EQ(dayChanges, 1);

    engine().SetPaused(true);
    // 11:55 UTC on the next day is 14:55 local time, 9 hours and 5 minutes before midnight. No
    // frame runs before the check, so ending the pause must itself refresh the label.
    clock.SetNow(day + 24h + 11h + 55min);
    engine().SetPaused(false);
    EXPECT_EQ(label.text(), "09:05:00");
}

TEST(PromoListTest, AnythingButAnObjectWithAListOfRecordsIsRefused) {
    for (const char* text : {"", "[]", "null", R"({"items": [)", R"({"items": 3})", R"({"items": {"a": {}}})",
                             R"({"items": ["a"]})", R"({"items": [{"icon": 1}]})"}) {
        EXPECT_FALSE(PromoStruct::FromJson(text)) << text;
    }
    // What is absent gets a default, an empty list or an empty text; the refusals above are for
    // broken text or a wrong type.
    EXPECT_THAT(PromoStruct::FromJson("{}").value().items, testing::IsEmpty());
    EXPECT_EQ(PromoStruct::FromJson(R"({"items": [{"icon": "a.png"}]})").value().items.at(0).app, "");
}

using PromoBlockTest = RootObjectTest;

TEST_F(PromoBlockTest, ATabletResizesTheBlockAndAPhoneMovesItOnce) {
    for (const bool isTablet : {false, true}) {
        options.screen = isTablet ? Screen{768, 1024, 40} : Screen{540, 1170, 40};
        StartGame();
        auto& canvas = NewObject().Add<Canvas>();
        UiRect& block = canvas.object().AddChild("Block").rect();
        auto& resizer = block.object().Add<Menu::PromoResizeManager>();
        resizer.canvas = canvas;
        resizer.promoPanel = block;
        resizer.promoPanelSizeDelta = {300, 100};
        RunFrames(2);
        // A further call after the frames have run: the phone's block must still be 40 pixels
        // down, not 80.
        resizer.MoveIfNeeded();

        EXPECT_EQ(block.sizeDelta(), isTablet ? Vec2(300, 100) : Vec2(0));
        EXPECT_FLOAT_EQ(block.anchoredPosition().y, isTablet ? 0 : -40 / canvas.scaleFactor());
    }
}

}  // namespace
}  // namespace Tessarune
