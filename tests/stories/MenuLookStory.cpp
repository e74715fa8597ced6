#include "core/GameManager.h"
#include "core/dialogs/StorageNoticeDialog.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "engine/image/Png.h"
#include "engine/scene/Stage.h"
#include "menu/FeedbackDialog.h"
#include "menu/MenuDialogsManager.h"
#include "menu/gallery/CategoriesGridAdapter.h"
#include "menu/gallery/CategoryGridAdapter.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

struct Look {
    std::string name;
    Screen screen;
    std::string language;
    /// Pixels.
    float banner = 0;
    /// Tablets keep more room than the banner's height.
    float bannerRoom = 1;
};

constexpr int kStartedPictures = 14;

class MenuLookStory : public PlayerStory, public testing::WithParamInterface<Look> {
protected:
    Rect BoundsOf(std::string_view path) { return player.WaitFor(path).rect().ScreenBounds(); }

    static Menu::CategoryGridAdapter& CurrentGrid() {
        return *GetStage().FindActive<Menu::CategoriesGridAdapter>()->GetCurrentCategoryVH()->CategoryGridAdapter;
    }

    /// Of the cells in view on the page shown.
    static float LowestCellBottom() {
        float lowest = std::numeric_limits<float>::infinity();
        for (SceneObject* cell : CurrentGrid().scrollView().content->object().Children()) {
            if (cell->IsActive()) lowest = std::min(lowest, cell->rect().ScreenBounds().y);
        }
        return lowest;
    }

    void Photograph(const std::string& subject) {
        player.RunSeconds(1.6);
        player.Screenshot("menu-" + GetParam().name + "-" + subject);
    }
};

TEST_P(MenuLookStory, NothingIsClippedOrCovered) {
    const Look& look = GetParam();
    TestHost host;
    player.UseHost(host);
    player.options.screen = look.screen;
    player.options.language = look.language;
    player.StartGame();
    GameManager::Instance->config.SetBannerSize(look.banner);
    Photograph("gallery");

    constexpr float kRounding = 0.01f;
    EXPECT_NEAR(BoundsOf("Header").max().y, look.screen.safeArea().max().y, kRounding);
    EXPECT_NEAR(BoundsOf("Gallery").max().y, BoundsOf("Header").min().y, kRounding);
    // The pictures run on under the system bar and the banner, with no band between them, and the last of them comes
    // to rest clear of both.
    const float room = look.screen.bottomInset + look.banner * look.bannerRoom;
    EXPECT_NEAR(BoundsOf("Gallery").min().y, 0, kRounding);
    if (room > 0) EXPECT_LT(LowestCellBottom(), room);
    CurrentGrid().SetNormalizedPosition(0);
    player.RunSeconds(0.5);
    EXPECT_GE(LowestCellBottom() + kRounding, room);
    CurrentGrid().SetNormalizedPosition(1);

    // The menu opens on the third page, and the player's own works are still in view there, clear of the fading edge.
    EXPECT_GE(BoundsOf("Tabs/my/Title").min().x, BoundsOf("LeftFade").max().x);
    player.Tap("Tabs/community");
    Photograph("community");
    player.Tap("Tabs/my");
    Photograph("my");
    player.Tap("SettingsButton");
    Photograph("settings");
    EXPECT_LE(BoundsOf("Settings/Card").max().y, BoundsOf("Header").min().y + kRounding);
    player.PressBack();

    // The notices and the feedback dialog stand where the Settings card stands, clear of the tab labels.
    CommonUiManager& ui = *GameManager::Instance->uiManager;
    const std::tuple<const char*, std::function<void()>, const char*, const char*> cards[] = {
        {"progress-not-saved", [&ui] { ui.TellFileLeftAlone(Dialogs::StorageNotice::ProgressNotSaved); },
         "StorageNoticeDialog/Card", "Ok"},
        {"picture-not-opened", [&ui] { ui.TellPictureNotOpened(); }, "StorageNoticeDialog/Card", "Ok"},
        {"feedback", [] { Menu::MenuDialogsManager::Instance->feedbackDialog->ShowDialog(); }, "FeedbackDialog/Card",
         "FeedbackDialog/Later"},
    };
    for (const auto& [subject, show, card, dismiss] : cards) {
        show();
        Photograph(subject);
        EXPECT_LE(BoundsOf(card).max().y, BoundsOf("Header").min().y + kRounding) << subject;
        player.Tap(dismiss);
        player.RunSeconds(0.5);
    }

    // The started pictures run on under the system bar and the banner, as the gallery's do.
    for (int index = 0; index < kStartedPictures; ++index) {
        const std::string name = fmt::format("p{}_color", index);
        GameManager::Instance->itemsData->SetFreeModeProgressItem(10, name, 10);
        Files::Write(Pathes::GetPathToPreviewFreeMode(10, name), Png::Encode(Image(8, 8, {255, 196, 66})));
    }
    player.Tap("LikesButton/Pill");
    Photograph("profile");
    ScrollView& started = *player.WaitFor("Profile/Started").Get<ScrollView>();
    EXPECT_NEAR(started.rect().ScreenBounds().min().y, 0, kRounding);
    started.SetVerticalPosition(0);
    player.RunSeconds(0.5);
    float lowest = std::numeric_limits<float>::infinity();
    for (SceneObject* cell : started.content->object().Children()) {
        if (cell->IsActive()) lowest = std::min(lowest, cell->rect().ScreenBounds().y);
    }
    EXPECT_GE(lowest + kRounding, look.screen.bottomInset + look.banner);
    Photograph("profile-end");
}

INSTANTIATE_TEST_SUITE_P(
    Devices, MenuLookStory,
    testing::Values(Look{"phone", kPhone, "en"}, Look{"phone_notch", {540, 1170, 44, 24}, "ru", 75},
                    Look{"slim", kSlimTablet, "es"}, Look{"slim_notch", {600, 960, 32, 20}, "pt", 60, 1.3f},
                    Look{"wide", kWideTablet, "ru"}, Look{"wide_notch", {768, 1024, 32, 20}, "en", 70, 1.6f}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tessarune
