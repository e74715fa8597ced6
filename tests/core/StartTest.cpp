/*
 * Runs the game's start-up from launch to the first scene, and checks what it waits for, what it
 * restores from the store and what it does in unusual conditions. LaunchGame leaves start-up under
 * way so a test can interfere with it, while tests that need a finished start use StartGame.
 * Progress is followed through global session flags that the splash screen waits on. Starting
 * again within one test keeps the stored values, so it plays the part of a later launch.
 */
#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "core/ui/SplashScreenManager.h"
#include "engine/audio/AudioOutput.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RootObjectTest.h"

namespace Tessarune {
namespace {

using Start = RootObjectTest;

TEST_F(Start, EndsInTheMenuWithMusicAndACatalogue) {
    LaunchGame();
    int splashEnds = 0;
    ui().SetSplashScreenCompletedAction([&] { ++splashEnds; });
    RunSeconds(1.5);
    // Asking for the first scene does not load the menu on the spot, so the flag is still false
    // right after the call.
    ui().ShowFirstScene();
    EXPECT_FALSE(GameSessionData::wasMenuLoaded);

    RunSeconds(3);
    EXPECT_TRUE(GameSessionData::wasMenuLoaded);
    EXPECT_FALSE(ui().splashScreen);
    EXPECT_EQ(splashEnds, 1);
    EXPECT_TRUE(GetStage().IsSceneLoaded("MenuScene"));
    EXPECT_TRUE(GetAudio().IsTrackPlaying());
    EXPECT_FALSE(game().itemsData->allItems.empty());
}

TEST_F(Start, TheSplashWaitsForEveryStepAndSaysSo) {
    for (bool* step : {&GameSessionData::wasRemoteCatalogUpdated, &GameSessionData::wasDataDeserialised}) {
        LaunchGame();
        RunSeconds(0.5);
        // Asserts that the step was done and takes it back in one go, before the splash has had
        // time to end. If the step were not yet done, start-up could set the flag later and the
        // wait below would prove nothing.
        ASSERT_TRUE(std::exchange(*step, false));
        // Far longer than a normal start, which shows that there is no time limit after which the
        // splash gives up on a step.
        RunSeconds(10);
        ASSERT_TRUE(ui().splashScreen);
        EXPECT_TRUE(ui().splashScreen->loadingText->IsActiveInScene());
        *step = true;
        RunSeconds(1.6);
        EXPECT_FALSE(ui().splashScreen);
    }
}

TEST_F(Start, TheSplashFadesOutOnceStartUpIsDoneHoweverOftenItIsAskedTo) {
    LaunchGame();
    ASSERT_TRUE(RunUntil([] {
        return GameSessionData::wasRemoteCatalogUpdated && GameSessionData::wasConsentCompleted &&
               GameSessionData::wasDataDeserialised;
    }));
    // Counted from the moment all three flags are set, the splash ends between 1.4 and 1.6 seconds
    // later. The extra request in between neither cuts the wait short nor starts it again.
    RunSeconds(1.4);
    ASSERT_TRUE(ui().splashScreen);
    ui().ShowFirstScene();
    RunSeconds(0.2);
    EXPECT_FALSE(ui().splashScreen);
    EXPECT_TRUE(GameSessionData::wasMenuLoaded);

    int lateActions = 0;
    // The splash is already gone, so an action registered now is dropped and not run late.
    ui().SetSplashScreenCompletedAction([&] { ++lateActions; });
    ui().ShowFirstScene();
    RunSeconds(2);
    EXPECT_EQ(lateActions, 0);
}

TEST_F(Start, CountsLaunchesUpToALimitAndKeepsTheUserId) {
    StartGame();
    const std::string id = GameSessionData::UserId().value();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(game().config.sessionId, 0);

    StartGame();
    EXPECT_EQ(game().config.sessionId, 1);
    EXPECT_EQ(GameSessionData::UserId().value(), id);

    // Adding to the largest int would overflow. The stored count is held at 2147483645, two below
    // that value, so it stays positive.
    GetStore().SetInt(CommonStrings::SessionIdKey, std::numeric_limits<int>::max());
    StartGame();
    EXPECT_EQ(GetStore().GetInt(CommonStrings::SessionIdKey), 2147483645);
}

TEST_F(Start, AMissingNotificationsManagerCountsAsARefusal) {
    LaunchGame();
    // Removed after launch but before the splash ends, so the permission step meets no manager and
    // must still let start-up finish.
    game().notificationsManager = nullptr;
    EXPECT_TRUE(RunUntil([] { return !ui().splashScreen; }));
    EXPECT_FALSE(game().config.notificationsOn);
}

// A granted permission leaves alone a switch that the player has turned off; a refusal always turns it off.
TEST_F(Start, TheNotificationsSwitchFollowsARefusedPermission) {
    const struct {
        bool storedOn;
        bool isAllowed;
        bool expectedOn;
    } cases[] = {{true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& [storedOn, isAllowed, expectedOn] : cases) {
        GetStore().SetSwitch(CommonStrings::NotificationsKey, storedOn);
        LaunchGame();
        FakeDevice::notifications().isAllowed = isAllowed;
        ASSERT_TRUE(RunUntil([] { return !ui().splashScreen; }));
        EXPECT_EQ(game().config.notificationsOn, expectedOn) << storedOn << isAllowed;
        // The stored value is checked as well as the running one, since a refusal has to hold at
        // the next launch too.
        EXPECT_EQ(GetStore().GetInt(CommonStrings::NotificationsKey), expectedOn ? 1 : 0) << storedOn << isAllowed;
    }
}

// "On" is exactly 1, so a value that some other version wrote is off.
TEST_F(Start, StoredSwitchesAreOnOnlyAsOne) {
    GetStore().SetInt(CommonStrings::SoundKey, 2);
    GetStore().SetInt(CommonStrings::MusicKey, 0);
    StartGame();
    EXPECT_FALSE(game().audioConfig.soundOn);
    EXPECT_FALSE(game().audioConfig.musicOn);
    // Nothing is stored for vibration here, and a switch without a stored value starts on.
    EXPECT_TRUE(game().audioConfig.vibroOn);
    EXPECT_FALSE(GetAudio().IsTrackPlaying());
}

TEST_F(Start, TheBannerHeightChangesOnlyByMoreThanAPixelAndIsRemembered) {
    StartGame();
    std::vector<float> announced;
    game().config.onOffsetChange.Add(game(), [&](float height) { announced.push_back(height); });
    // Each height is compared with the last accepted one. After 50, both 51 and 49 differ by
    // exactly 1 and are ignored, and 51.5 differs by 1.5 and is announced. Comparing with the last
    // height passed in would announce 49 as well.
    for (const float height : {50.0f, 51.0f, 49.0f, 51.5f}) game().config.SetBannerSize(height);
    EXPECT_THAT(announced, testing::ElementsAre(50.0f, 51.5f));
    EXPECT_EQ(game().config.CurrentOffset(), 51.5f);

    StartGame();
    EXPECT_EQ(game().config.CurrentOffset(), 51.5f);
}

TEST_F(Start, ASecondRootObjectDestroysItself) {
    StartGame();
    const GameManager* first = &game();
    // The start scene brings its own root object, which must give way to the one already running.
    // The stored session count stays at 1, so the duplicate did not count as a launch.
    GetStage().LoadScene("StartScene");
    RunFrames(3);
    EXPECT_EQ(&game(), first);
    EXPECT_EQ(GetStage().activeScene().ChildCount(), 0);
    EXPECT_EQ(GetStore().GetInt(CommonStrings::SessionIdKey), 1);
}

TEST_F(Start, GoesStraightToARequestedPictureIfThereIsOne) {
    options.settings.MergeText(R"({"open": "animals/fox_color"})");
    StartGame();
    EXPECT_TRUE(GetStage().IsSceneLoaded("ColoringScene"));

    // An unknown picture must not stop the start: the menu opens instead and the log names the
    // request.
    options.settings.MergeText(R"({"open": "animals/unicorn"})");
    StartGame();
    EXPECT_TRUE(GetStage().IsSceneLoaded("MenuScene"));
    EXPECT_TRUE(log.Contains("animals/unicorn"));
}

TEST_F(Start, InTheEditorNoMenuIsLoaded) {
    options.application.isEditor = true;
    LaunchGame();
    GetStage().RegisterScene("PreparationScene", [](SceneObject&) {});
    GetStage().LoadSceneNow("PreparationScene", LoadMode::Add);
    RunSeconds(1);
    EXPECT_FALSE(ui().splashScreen);
    EXPECT_FALSE(GetStage().IsSceneLoaded("StartScene"));
    EXPECT_FALSE(GetStage().IsSceneLoaded("MenuScene"));
    // Start-up stops before the catalogue is built, so code that runs beside another scene in the
    // editor finds this null.
    EXPECT_FALSE(game().itemsData);
}

}  // namespace
}  // namespace Tessarune
