/*
 * Starts the game against hosts that are dead, slow or endless and checks that the menu scene
 * still opens with a catalogue to show. The first story gives a dead address with a live fallback,
 * then stops the fallback too. The others use a server that feeds its replies in pieces, pulsed
 * from inside the condition the player waits on. Settings have to be merged before the game
 * starts, and the trickling stories also turn waitsForWork off before they launch.
 */
#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/base/Strings.h"
#include "support/Player.h"
#include "support/RawServer.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

TEST_F(PlayerStory, TheFallbackHostStandsInAndWithNeitherTheMenuStillOpens) {
    const std::string deadHost = "127.0.0.1:1";
    TestHost fallback;
    // The live host's own client settings with its name swapped for the dead address, so that the
    // address is the one thing wrong with them. The next merge names the live host as the
    // fallback.
    player.options.settings.MergeText(ReplaceAll(fallback.ClientConfig(), fallback.HostName(), deadHost));
    player.options.settings.MergeText(R"({"fallbackHost": ")" + fallback.HostName() + "\"}");
    player.StartGame();
    const std::string menu = GameManager::Instance->config.scenesConfig.menuScene;
    player.WaitForScene(menu);

    EXPECT_EQ(GameSessionData::overrideHost, fallback.HostName());
    EXPECT_TRUE(Files::Exists(Pathes::PathToLocalData()));
    const XmlItems pictures = GameManager::Instance->itemsData->allItems;
    // The result is dereferenced at once, so the catalogue has to hold at least one picture whose
    // isOffline is false.
    const auto online = *std::ranges::find(pictures, false, [](const auto& picture) { return picture->isOffline; });
    const std::string key = Pathes::GetPictureRemoteAssetPath(online->categoryId, online->itemName);
    const auto canLoadIt = [&] {
        const auto load = GetAssets().LoadPicture(key);
        player.WaitUntil("the end of the load", [&load] { return load.IsDone(); });
        return load.Succeeded();
    };
    EXPECT_TRUE(canLoadIt());
    EXPECT_EQ(fallback.Requests(key).size(), 1u);

    fallback.Stop();
    player.RestartGame();
    player.WaitForScene(menu);
    EXPECT_FALSE(GameSessionData::needOverrideHost);
    EXPECT_EQ(GameManager::Instance->itemsData->allItems.size(), pictures.size());
    // No host answers any more, so this load of the same key can succeed only from what was kept
    // since the first one.
    EXPECT_TRUE(canLoadIt());
}

TEST_F(PlayerStory, AHostThatTricklesEveryReplyCannotKeepTheStartFromTheMenu) {
    TricklingServer trickler;
    player.options.settings.MergeText(trickler.ClientConfig());
    player.waitsForWork = false;
    player.LaunchGame();
    const std::string menu = GameManager::Instance->config.scenesConfig.menuScene;
    int frames = 0;
    const double kFramesASecond = 1 / player.clock.step;
    // The condition doubles as the server's clock: with a step of 0.25 there are four frames to a
    // second, and every fourth check sends a pulse. Without the pulses the replies would not move
    // on at all.
    player.WaitUntil("the menu within 30 seconds", [&] {
        if (++frames % static_cast<int>(kFramesASecond) == 0) trickler.Pulse();
        return Player::ShowsScene(menu);
    });
    player.Screenshot("start-trickling-host");

    // The probe of each host, the manifest and the first catalogue file all trickled. The second file is asked for
    // only after the first has come.
    const std::vector<std::string> requests = trickler.RequestLines();
    // The prefixes end in a space so that a path matches whole: "GET / " counts the probes but not
    // "GET /tags.xml ".
    const auto count = [&requests](std::string_view start) {
        return std::ranges::count_if(requests, [start](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(count("GET / "), 2);
    EXPECT_GE(count("GET /assets/manifest.json "), 1);
    EXPECT_EQ(count("GET /tags.xml "), 1);
    EXPECT_EQ(count("GET /data.xml "), 0);
    EXPECT_FALSE(GameManager::Instance->itemsData->allItems.empty()) << "the catalogue that ships with the game";
}

/// Starts the game against a host that streams every reply at twice the least rate, and never ends one.
void ReachTheMenuFrom(Player& player, TricklingServer& host, std::string_view screenshot, std::string_view settings) {
    player.options.settings.MergeText(host.ClientConfig());
    // Merged after the host's settings, so that a story can add to them.
    player.options.settings.MergeText(settings);
    player.waitsForWork = false;
    player.LaunchGame();
    const std::string menu = GameManager::Instance->config.scenesConfig.menuScene;
    int frames = 0;
    const int kFramesASecond = static_cast<int>(1 / player.clock.step);
    player.WaitUntil("the menu within 30 seconds", [&] {
        if (++frames % kFramesASecond == 0) host.Pulse(2048);
        return Player::ShowsScene(menu);
    });
    player.Screenshot(screenshot);
    EXPECT_FALSE(GameManager::Instance->itemsData->allItems.empty()) << "the catalogue that ships with the game";
}

TEST_F(PlayerStory, AHostThatStreamsEveryReplyWithoutEndCannotKeepTheStartFromTheMenu) {
    TricklingServer host;
    // The catalogue download's own limit is no part of what keeps the start short.
    ReachTheMenuFrom(player, host, "start-endless-replies", R"({"catalogueDownload": {"timeout": 0}})");
}

TEST_F(PlayerStory, AHostThatServesOneConnectionAtATimeCannotKeepTheStartFromTheMenu) {
    TricklingServer host(std::nullopt, TricklingServer::Connections::OneAtATime);
    ReachTheMenuFrom(player, host, "start-one-connection-at-a-time", "{}");
}

}  // namespace
}  // namespace Tessarune
