/*
 * Runs the menu with a scripted player and checks the promo carousel: when it turns by itself,
 * what a tap on a page opens, and which pages a fetched list adds behind the four of its own. The
 * fixture looks the live panel up on the stage, and its helpers turn to a page by number or tap
 * it. Host answers, settings and device options that the first load must see are set before
 * StartGame; the tests then judge by page counts, requests, opened links or drawn frames.
 */
#include "core/GameManager.h"
#include "engine/render/Renderer.h"
#include "menu/FeedbackDialog.h"
#include "menu/MenuDialogsManager.h"
#include "menu/promo/PromoPanel.h"
#include "stories/MenuStory.h"

namespace Tessarune {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class PromoStory : public MenuStory {
protected:
    static constexpr int kOwnPages = 4;

    // Looked up afresh on each call, because leaving the menu and coming back can replace the
    // panel. The result is dereferenced unchecked, so the menu must be showing an active panel.
    static PromoNew::PromoPanel& Panel() { return *GetStage().FindActive<PromoNew::PromoPanel>(); }
    static PagedView& Carousel() { return *Panel().scroll; }

    static long ShownBullets() {
        return std::ranges::count_if(Panel().paginationToggles, [](const auto& bullet) { return bullet->IsActive(); });
    }

    void TurnTo(int page) {
        // The timer is stopped first; otherwise an automatic turn could fall within the 0.6
        // seconds of waiting and leave another page in view.
        Panel().StopAutoScroll();
        Carousel().GoToScreen(page);
        player.RunSeconds(0.6);
    }

    void TapPage(int page) {
        TurnTo(page);
        player.TapAt(player.CenterOf("Promo/View"));
        player.RunSeconds(0.4);
    }
};

TEST_F(PromoStory, TheCarouselTurnsEveryFiveSecondsAndWaitsForADrag) {
    player.StartGame();
    EXPECT_EQ(Carousel().PageCount(), kOwnPages + 2);
    EXPECT_EQ(ShownBullets(), kOwnPages + 2);
    player.RunSeconds(4.7);
    EXPECT_EQ(Carousel().currentPage(), 0);
    player.RunSeconds(1);
    EXPECT_EQ(Carousel().currentPage(), 1);

    const Vec2 middle = player.CenterOf("Promo/View");
    // The drag restarts the five seconds. Counted from the turn at 5 s, the next would come at 10
    // s, yet more than 10.4 s have run when page 2 is still expected; only the further half second
    // brings page 3. A drag that begins on a page must also not count as a tap on it.
    player.Drag(middle, middle - Vec2(120, 0), 0.3, 8);
    player.RunSeconds(4.7);
    EXPECT_EQ(Carousel().currentPage(), 2);
    EXPECT_THAT(FakeDevice::opener().opened, IsEmpty());
    player.RunSeconds(0.5);
    EXPECT_EQ(Carousel().currentPage(), 3);

    player.OpenPicture("fox_color");
    player.Tap("TopBar/Back");
    player.WaitForScene("MenuScene");
    player.RunSeconds(5);
    EXPECT_EQ(Carousel().currentPage(), 1);

    while (Carousel().PageCount() > 1) Panel().RemovePageByIndex(0);
    // One page is left, so index 1 is out of range and the call must change nothing.
    Panel().RemovePageByIndex(1);
    EXPECT_EQ(ShownBullets(), 1);
}

TEST_F(PromoStory, NeitherTheCarouselNorTheFeedbackCountdownMovesInTheBackground) {
    player.deviceOptions.hasStore = true;
    player.StartGame();
    for (const char* name : {"p0_color", "p1_color"}) {
        GameManager::Instance->itemsData->SetFreeModeProgressItem(10, name, 1);
    }
    player.RestartGame();
    const Dialogs::FeedbackDialog& feedback = *Menu::MenuDialogsManager::Instance->feedbackDialog;
    player.RunSeconds(4);
    // Only running time counts. The 33 paused seconds would outlast both countdowns, yet the page
    // turns between 4.5 and 6 s of running time, and the dialog opens between 9.5 and 10.5 s.
    player.engine().SetPaused(true);
    player.RunSeconds(33);
    player.engine().SetPaused(false);
    player.RunSeconds(0.5);
    EXPECT_EQ(Carousel().currentPage(), 0);
    EXPECT_FALSE(feedback.isActive());

    player.RunSeconds(1.5);
    EXPECT_EQ(Carousel().currentPage(), 1);
    player.RunSeconds(3.5);
    EXPECT_FALSE(feedback.isActive());
    player.RunSeconds(1);
    EXPECT_TRUE(feedback.isActive());
}

TEST_F(PromoStory, PagesOpenTheStoreOrTheRateDialogAndForeignNamesAreEscaped) {
    host.Replace("appgallery/data.json", R"({"items": [{"icon": "../googleplay/x.png?a=b", "app": "lost"},
                                                       {"icon": "kaviro.png", "app": "a b&c/../d", "more": 1}]})");
    player.options.settings.MergeText(R"({"buildMarket": "AppGallery"})");
    player.deviceOptions.hasStore = true;
    player.StartGame();
    // Two items are listed but one page is added: the first item's icon is asked for once, under
    // its escaped name, and gives no page. The second item therefore sits at index 4, right after
    // the own pages 0 to 3.
    ASSERT_EQ(Carousel().PageCount(), kOwnPages + 1);
    EXPECT_THAT(host.Requests("appgallery/..%2Fgoogleplay%2Fx.png%3Fa%3Db"), SizeIs(1));

    TapPage(1);
    TapPage(kOwnPages);
    EXPECT_THAT(player.TextOf("Online/Text"), testing::HasSubstr("AppGallery"));
    // A page made from empty data can be tapped but opens nothing, so the list of opened links
    // stays at two.
    Panel().AddOnlinePromoPage({});
    TapPage(kOwnPages + 1);
    EXPECT_THAT(FakeDevice::opener().opened, ElementsAre("https://gallery.example.org/app/org.example.orsolin",
                                                         "https://gallery.example.org/app/a%20b%26c%2F..%2Fd"));
    TapPage(2);
    EXPECT_THAT(player.TextOf("RateUsDialog/Stars/Text"), testing::HasSubstr("AppGallery"));
}

TEST_F(PromoStory, ABuildThatCameFromNoStoreNamesNone) {
    const auto namesNoStore =
        testing::Not(testing::AnyOf(testing::HasSubstr("Google Play"), testing::HasSubstr("AppGallery"), IsEmpty()));
    for (const std::string market : {"GooglePlay", "AppGallery"}) {
        SCOPED_TRACE(market);
        host.Replace(market == "AppGallery" ? "appgallery/data.json" : "data.json",
                     R"({"items": [{"icon": "kaviro.png", "app": "org.example.kaviro"}]})");
        player.options.settings.MergeText(fmt::format(R"({{"buildMarket": "{}"}})", market));
        player.StartGame();
        TurnTo(kOwnPages);
        EXPECT_THAT(player.TextOf("Online/Text"), namesNoStore);
        player.Screenshot("promo-no-store-" + market);
        TapPage(2);
        EXPECT_THAT(player.TextOf("RateUsDialog/Stars/Text"), namesNoStore);
        player.Screenshot("rate-no-store-" + market);
    }
}

TEST_F(PromoStory, ABadListLeavesTheOwnPagesAndIsAskedForAgain) {
    host.Replace("data.json", "<html>");
    player.StartGame();
    EXPECT_EQ(Carousel().PageCount(), kOwnPages);
    EXPECT_FALSE(player.log.Contains("Success online promo struct"));

    host.Heal();
    int answers = 0;
    for (int call = 0; call < 2; ++call) {
        Panel().promoLoader->LoadPromoStruct([&answers](const PromoStruct&) { ++answers; });
        player.RunSeconds(0.5);
    }
    EXPECT_EQ(answers, 2);
    // Three loads make two requests: the bad answer at the start is not kept, the first call asks
    // again, and the second is answered from what that one fetched.
    EXPECT_THAT(host.Requests("data.json"), SizeIs(2));
}

TEST_F(PromoStory, AnIdleMenuIsDrawnOnlyWhenTheCountdownTicks) {
    player.StartGame();
    // Waits out the first turn at 5 s and its movement. The four measured seconds then end at
    // about 9.6 s, before the next turn would add frames of its own.
    player.RunSeconds(5.6);
    player.Look();
    GetRenderer().drawsEveryFrame = true;
    const auto before = GetRenderer().framesDrawn();
    player.RunSeconds(4);
    EXPECT_THAT(GetRenderer().framesDrawn() - before, testing::AnyOf(3, 4));
}

class PromoLookStory : public PromoStory, public testing::WithParamInterface<std::string> {};

TEST_P(PromoLookStory, EveryPageFits) {
    player.options.language = GetParam();
    for (const auto& [device, screen] : {std::pair{"phone", kPhone}, {"slim", kSlimTablet}, {"wide", kWideTablet}}) {
        player.options.screen = screen;
        player.StartGame();
        // The bound is inclusive, so page 4, the first one from the fetched list, is pictured
        // along with the own pages 0 to 3.
        for (int page = 0; page <= kOwnPages; ++page) {
            TurnTo(page);
            player.Screenshot(fmt::format("promo-{}-{}-{}", device, GetParam(), page));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, PromoLookStory, testing::Values("en", "ru", "es", "pt"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace Tessarune
