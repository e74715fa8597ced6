#include "core/session/Pathes.h"
#include "engine/text/Localization.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "stories/FinishStory.h"
#include "support/TestHost.h"

namespace Tessarune {
namespace {

using namespace Coloring;

class ShareNoticeStory : public FinishStory, public testing::WithParamInterface<Setting> {
protected:
    /// As the desktop shares, with a link, and waits for the notice to settle.
    void Share(const Path& file = {}) {
        Platform::DesktopShareSheet(FakeDevice::opener())
            .Share({.file = file, .url = "https://example.org/"}, *GameManager::Instance, {});
        player.RunSeconds(0.5);
    }

    void ExpectNothingToReadUnderTheNotice(const std::string& screen) {
        EXPECT_THAT(player.ReadingCoveredBy("Notice/Pill", {"Avatar"}), testing::IsEmpty()) << screen;
        player.Screenshot(fmt::format("notice-{}-{}", screen, GetParam().name));
        player.RunSeconds(5);
        EXPECT_FALSE(player.Sees("Notice/Pill"));
    }
};

TEST_P(ShareNoticeStory, SaysWhereTheSharedFileIsAndCoversNothingToRead) {
    const Setting& setting = GetParam();
    const TestHost host;
    player.UseHost(host);
    OpenInSetting(player, setting);
    Paint(30);
    player.Tap("TopBar/Done");
    WaitForButtons();
    player.WaitUntil("the video", [] { return Files::Exists(Pathes::GetPathToShareVideo()); });

    const std::string folder = std::filesystem::absolute(player.dataFolder.path()).string();
    for (const auto& [file, term] : {std::pair{Pathes::GetPathToShareImage(), "Share/PictureFolderOpened"},
                                     std::pair{Pathes::GetPathToShareVideo(), "Share/VideoFolderOpened"}}) {
        Share(file);
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), Translate(term));
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Detail"), Translate("Share/LinkCopied") + " · " + folder);
        ExpectNothingToReadUnderTheNotice(file.extension() == ".mp4" ? "finish-video" : "finish-picture");
    }

    player.Tap("Front/Home");
    if (setting.hasBanner) {
        player.WaitFor("AdCard");
        player.PressBack();
    }
    player.WaitForScene("MenuScene");
    Share();
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), Translate("Share/LinkCopied"));
    EXPECT_FALSE(player.Sees("Notice/Pill/Lines/Detail"));
    ExpectNothingToReadUnderTheNotice("menu");

    player.Tap("LikesButton/Pill");
    player.WaitFor("Profile");
    player.RunSeconds(1);
    Share();
    ExpectNothingToReadUnderTheNotice("profile");
}

INSTANTIATE_TEST_SUITE_P(Screens, ShareNoticeStory,
                         testing::Values(Setting{"phone", kPhone, "lighthouse_color", "en"},
                                         Setting{"short-banner", {540, 960, 44, 30}, "tulip_color", "ru", true},
                                         Setting{"slim", kSlimTablet, "harbour_color", "es"},
                                         Setting{"wide-banner", kWideTablet, "owl_color", "pt", true}));

}  // namespace
}  // namespace Tessarune
