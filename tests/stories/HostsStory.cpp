#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/base/Strings.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

TEST_F(PlayerStory, TheFallbackHostStandsInAndWithNeitherTheMenuStillOpens) {
    const std::string deadHost = "127.0.0.1:1";
    TestHost fallback;
    player.options.settings.MergeText(ReplaceAll(fallback.ClientConfig(), fallback.HostName(), deadHost));
    player.options.settings.MergeText(R"({"fallbackHost": ")" + fallback.HostName() + "\"}");
    player.StartGame();
    const std::string menu = GameManager::Instance->config.scenesConfig.menuScene;
    player.WaitForScene(menu);

    EXPECT_EQ(GameSessionData::overrideHost, fallback.HostName());
    EXPECT_TRUE(Files::Exists(Pathes::PathToLocalData()));
    const XmlItems pictures = GameManager::Instance->itemsData->allItems;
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
    EXPECT_TRUE(canLoadIt());
}

}  // namespace
}  // namespace Tessarune
