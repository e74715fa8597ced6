/*
 * Checks the likes button and the profile behind it against a test host that serves pictures and
 * likes and can be told to fail. Publish and Start prepare a running game with published and
 * started pictures, and a restart then shows what the store kept and what is fetched again.
 * Pictures are recognised by one plain colour read at their centre. The parameterised stories
 * photograph the pages, first empty and then filled, on four screens.
 */
#include "core/GameManager.h"
#include "core/progress/Items.h"
#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/image/Png.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "menu/profile/ProfileButton.h"
#include "menu/profile/ProfileManager.h"
#include "stories/MenuStory.h"

namespace Tessarune {
namespace {

using testing::SizeIs;

constexpr Color32 kTeal{40, 180, 170};
constexpr Color32 kAmber{250, 170, 30};
// The published ids begin with the same number, as in 10_fox_color.
constexpr int kAnimals = 10;

// A single colour survives scaling, so whatever pixel is read shows which picture it is.
std::string PlainPng(Color32 color) {
    return Png::Encode(Image(8, 8, color));
}

class ProfileStory : public MenuStory {
protected:
    // Needs a started game, for the manager and the user id. The picture goes both to the host and
    // into the game's own data, and the likes are then added on the host one by one.
    void Publish(const std::string& pictureId, int likes, const std::string& png = PlainPng(kTeal)) {
        GameManager::Instance->AddPublishedImageToData(host.Publish(pictureId, GameSessionData::UserId().value(), png));
        for (int like = 0; like < likes; ++like) host.Like(pictureId, GameSessionData::UserId().value());
    }

    // Writes the preview as given, so a story can also pass bytes that aren't a picture.
    static void Start(std::string_view name, const std::string& preview) {
        GameManager::Instance->itemsData->SetFreeModeProgressItem(kAnimals, name, 10);
        const Path file = Pathes::GetPathToPreviewFreeMode(kAnimals, name);
        Files::Write(file, preview);
    }

    // Expects no uncounted likes: while there are new ones, the first tap counts them in and opens
    // nothing.
    void OpenProfile() {
        player.Tap("LikesButton/Pill");
        player.WaitFor("Profile");
    }

    // Visibility is checked first, because the centre is of use only once the object is there.
    // Pictures load over several frames, hence the wait.
    void WaitForColor(std::string_view path, Color32 color) {
        player.WaitUntil(
            path, [&] { return player.Sees(path) && player.ColorAt(player.CenterOf(path)) == color; }, 5);
    }

    static int StoredLikes() { return GetStore().GetInt(CommonStrings::LikesCountKey); }
};

TEST(ProfileButtonTest, LargeNumbersAreShortened) {
    // One decimal is kept and rounded: 1260 / 1000 = 1.26 gives 1.3k. There is no step above
    // millions, so INT_MAX becomes 2147.5M.
    for (const auto& [number, text] :
         {std::pair{999, "999"}, {1000, "1.0k"}, {1260, "1.3k"}, {2'500'000, "2.5M"}, {INT_MAX, "2147.5M"}}) {
        EXPECT_EQ(Menu::ProfileButton::CutBackNumbers(number), text);
    }
}

TEST_F(ProfileStory, NewLikesSlideOutAndTheFirstTapCountsThemIn) {
    player.StartGame();
    Publish("10_fox_color", 4);
    Publish("10_owl_color", 50);
    Publish("10_whale_color", 7);
    // Eight likes are known already. With the 50 of 10_owl_color failing to load, 4 + 7 = 11
    // remain, so 3 are new. Counting the failed picture would give 61.
    GetStore().SetInt(CommonStrings::LikesCountKey, 8);
    host.Fail("10_owl_color");
    player.RestartGame();
    player.WaitUntil("the new likes are stored", [] { return StoredLikes() == 11; });
    player.RunSeconds(0.6);
    EXPECT_EQ(player.TextOf("LikesButton/Added"), "+3");
    EXPECT_EQ(player.TextOf("LikesButton/Count"), "8");
    player.Screenshot("profile-new-likes");

    player.Tap("LikesButton/Pill");
    player.RunSeconds(1.1);
    EXPECT_FALSE(player.Sees("Profile"));
    EXPECT_EQ(player.TextOf("LikesButton/Count"), "11");
    OpenProfile();
    EXPECT_EQ(player.TextOf("Profile/Total/Count"), "11");

    // A further picture fails now. The stored 11 must not fall because fewer likes could be
    // fetched.
    host.Fail("10_fox_color");
    player.RestartGame();
    player.RunSeconds(2);
    OpenProfile();
    EXPECT_EQ(StoredLikes(), 11);
}

TEST_F(ProfileStory, NameAndAvatarAreKeptAndBackClosesOneThingAtATime) {
    player.StartGame();
    Start("fox_color", PlainPng(kTeal));
    Start("owl_color", PlainPng(kAmber));
    Start("whale_color", "no picture");
    OpenProfile();
    player.Tap("Profile/Avatar");
    WaitForColor("Avatars/owl_color", kAmber);
    player.WaitUntil("the damaged preview is dropped", [&] { return !player.Sees("Avatars/whale_color"); });
    player.Tap("Avatars/owl_color");
    WaitForColor("Profile/Avatar", kAmber);

    player.Tap("Profile/Name");
    player.Type("Zoë");
    // Leaving the name field by tapping elsewhere stores the name. The same tap opens the avatar
    // chooser, which the first Back closes while the profile stays the active dialog.
    player.Tap("Profile/Avatar");
    EXPECT_EQ(GetStore().GetString(CommonStrings::PlayerName), "Zoë");
    player.PressBack();
    player.RunSeconds(0.3);
    EXPECT_FALSE(player.Sees("AvatarChooser/Card"));
    EXPECT_TRUE(GameSessionData::activeDialog == &player.WaitFor("Profile"));
    player.PressBack();
    EXPECT_FALSE(player.Sees("Profile"));
    EXPECT_FALSE(GameSessionData::activeDialog);

    OpenProfile();
    player.Tap("Profile/Name");
    // Typing appends to the stored name, and the restart comes while the field is still being
    // edited. The full name read later shows that nothing typed was lost.
    player.Type(" Ли");
    player.RestartGame();
    // Closed again before any picture can have come.
    Menu::ProfileManager& profile = *GetStage().FindActive<Menu::ProfileButton>()->profileManager;
    profile.OpenProfile();
    player.WaitUntil("the profile has started", [&] { return !profile.GetStartedItems().empty(); });
    profile.CloseProfile();
    OpenProfile();
    EXPECT_EQ(player.TextOf("Profile/Name/Text"), "Zoë Ли");
    player.Screenshot("profile-typed-name");
    WaitForColor("Profile/Avatar", kAmber);
    WaitForColor("Started/fox_color", kTeal);

    player.Tap("Profile/Share");
    player.RunSeconds(0.3);
    ASSERT_THAT(FakeDevice::shareSheet().requests, SizeIs(1));
    EXPECT_EQ(FakeDevice::shareSheet().requests[0].url, GameManager::Instance->config.appData.SharingLink());
}

TEST_F(ProfileStory, PublicationsComeInBatchesAndAFailedOneSaysSo) {
    player.StartGame();
    // Two full batches of ten and a rest of five. The first has two likes, so its count can be
    // told from the others' zero.
    for (int index = 0; index < 25; ++index) Publish(fmt::format("10_p{}_color", index), index == 0 ? 2 : 0);
    host.Replace("10_p1_color/", "no picture");
    OpenProfile();
    player.Tap("Profile/MyPublications");
    WaitForColor("Publications/10_p0_color", kTeal);
    player.WaitUntil("the likes have come", [&] { return player.TextOf("10_p0_color/Count") == "2"; });
    player.WaitFor("10_p1_color/NotLoaded");

    const SceneObject& cells = player.WaitFor("Publications/Content");
    // The set drops repeated counts and sorts the rest, so it must end up as exactly 10, 20 and
    // 25, however many wheel turns each batch takes.
    std::set<int> counts;
    for (int turn = 0; turn < 30; ++turn) {
        counts.insert(cells.ChildCount());
        player.TurnWheel(player.CenterOf("Profile/Publications"), -1);
        player.RunSeconds(0.2);
    }
    EXPECT_THAT(counts, testing::ElementsAre(10, 20, 25));

    player.Tap("Profile/Back");
    OpenProfile();
    player.RunSeconds(0.5);
    // Opening the profile again starts over with the first batch, in the same container object.
    EXPECT_EQ(cells.ChildCount(), 10);
    EXPECT_TRUE(player.Sees("Publications/10_p0_color"));
}

struct Look {
    std::string name;
    Screen screen;
    std::string language;
    /// Pixels.
    float banner = 0;
};

class ProfileLookStory : public ProfileStory, public testing::WithParamInterface<Look> {
protected:
    // Leaves the chooser open on top of the publications. The banner is set here because the
    // filled round comes after a restart.
    void PhotographPages(const std::string& state) {
        OpenProfile();
        GameManager::Instance->config.SetBannerSize(GetParam().banner);
        Photograph(state + "-gallery");
        player.Tap("Profile/MyPublications");
        Photograph(state + "-publications");
        player.Tap("Profile/Avatar");
        Photograph(state + "-chooser");
    }

    void Photograph(const std::string& subject) {
        player.RunSeconds(kSettleSeconds);
        player.Screenshot("profile-" + GetParam().name + "-" + subject);
    }
};

TEST_P(ProfileLookStory, NothingIsClippedOrCovered) {
    const Look& look = GetParam();
    player.options.screen = look.screen;
    player.options.language = look.language;
    player.StartGame();
    PhotographPages("empty");
    EXPECT_TRUE(player.Sees("Avatars/Empty"));
    EXPECT_TRUE(player.Sees("Publications/Empty"));
    const Rect body = player.WaitFor("Profile/Body").rect().ScreenBounds();
    EXPECT_NEAR(body.max().y, look.screen.safeArea().max().y, 0.01f);
    // Its pages run on under the system bar and the banner; their last rows keep clear of them (MenuLookStory).
    EXPECT_NEAR(body.min().y, 0, 0.01f);

    int count = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(InstallFolder() / "content/assets/Previews")) {
        // The count rises for PNG files alone, since the first condition skips the others before
        // it is reached. The first seven become p1 to p7, with 1 to 7 likes; which pictures they
        // are depends on the folder's iteration order, which is unspecified.
        if (!file.path().string().ends_with(".png") || ++count > 7) continue;
        const std::string png = *Files::TryRead(file.path());
        Start(fmt::format("p{}_color", count), png);
        Publish(fmt::format("10_p{}_color", count), count, png);
    }
    GetStore().SetInt(CommonStrings::LikesCountKey, 128);
    GetStore().SetString(CommonStrings::PlayerName, "Alexandra Weidmann");
    // One failing picture puts the failed state into the photographs beside loaded ones.
    host.Fail("10_p2_color");
    player.RestartGame();
    PhotographPages("filled");
    EXPECT_FALSE(player.Sees("Profile/Empty"));
}

// The name becomes the test's suffix, so it must be unique here and consist of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Devices, ProfileLookStory,
                         testing::Values(Look{"phone", kPhone, "en"},
                                         Look{"phone_notch", {540, 1170, 44, 24}, "ru", 75},
                                         Look{"slim", kSlimTablet, "es"},
                                         Look{"wide_notch", {768, 1024, 32, 20}, "pt", 70}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tessarune
