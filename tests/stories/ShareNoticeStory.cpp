/*
 * Checks the notice that follows a desktop share: its words, the path it shows and what it covers
 * on the finish, menu and profile screens. One story runs in several settings of screen, picture
 * and language. It paints a picture, shares the image and then the video, and compares the
 * player's copy in the gallery with the file shared. After that it shares into a folder that will
 * not open, and finally shares a bare link. Each notice has to fade before the next share, so that
 * a later check does not read an earlier notice.
 */
#include "core/session/Pathes.h"
#include "engine/text/Localization.h"
#include "engine/ui/Label.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "stories/FinishStory.h"

namespace Tessarune {
namespace {

using namespace Coloring;

class ShareNoticeStory : public FinishInSettingStory {
protected:
    /// As the desktop shares, with a link, into the gallery given or the device's, and waits for the notice to settle.
    void Share(const Path& file = {}, Platform::Gallery& gallery = FakeDevice::gallery()) {
        Platform::DesktopShareSheet(FakeDevice::opener(), gallery)
            .Share({.file = file, .url = "https://example.org/"}, *GameManager::Instance, {});
        player.RunSeconds(0.5);
    }

    /// The newest of the player's copies in the game's album of a gallery folder.
    static Path NewestCopyIn(const Path& folder) {
        // Stays empty when the album holds nothing. The album folder itself must exist, since
        // iterating over a missing one throws. Of two copies with the same time, the one met first
        // is kept.
        Path newest;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "Tessarune")) {
            if (newest.empty() || entry.last_write_time() > std::filesystem::last_write_time(newest))
                newest = entry.path();
        }
        return newest;
    }

    /// The path, or both of its ends around "…".
    static void ExpectPathShown(const std::string& detail, const std::string& lead, const std::string& path) {
        // A failed ASSERT leaves this helper alone; the story that called it carries on.
        ASSERT_TRUE(detail.starts_with(lead)) << detail;
        const std::string shown = detail.substr(lead.size());
        if (shown == path) return;
        // For "/home/ann/Pictures/a.png" shown as "/home/…/a.png", the gap is at 6: "/home/" must
        // begin the path and "/a.png" must end it. The ellipsis takes several bytes in UTF-8, so
        // its size is measured and not taken as one.
        const std::size_t gap = shown.find("…");
        ASSERT_NE(gap, std::string::npos) << shown;
        EXPECT_TRUE(path.starts_with(shown.substr(0, gap))) << shown;
        EXPECT_TRUE(path.ends_with(shown.substr(gap + std::string_view("…").size()))) << shown;
        EXPECT_GT(gap, 4u) << "the start of the path stays";
    }

    void ExpectTheWholeNoticeOnTheScreen() {
        const Rect pill = player.WaitFor("Notice/Pill").rect().ScreenBounds();
        EXPECT_GE(pill.min().x, 0);
        EXPECT_LE(pill.max().x, GetScreen().size().x);
        // Checks the text inside the pill as well, because a pill within the screen could still
        // hold a path too long for its line.
        EXPECT_FALSE(player.WaitFor("Notice/Pill/Lines/Detail").Get<Label>()->Overflows());
    }

    void ExpectNothingToReadUnderTheNotice(const std::string& screen) {
        // The avatar is the one thing the notice is allowed to cover.
        EXPECT_THAT(player.ReadingCoveredBy("Notice/Pill", {"Avatar"}), testing::IsEmpty()) << screen;
        player.Screenshot(fmt::format("notice-{}-{}", screen, GetParam().name));
        // Five seconds must be enough for the notice to leave by itself, which also clears the
        // screen for the next share.
        player.RunSeconds(5);
        EXPECT_FALSE(player.Sees("Notice/Pill"));
    }
};

TEST_P(ShareNoticeStory, SaysWhereTheSharedFileIsAndCoversNothingToRead) {
    const Setting& setting = GetParam();
    OpenAndPaint();
    player.Tap("TopBar/Done");
    WaitForButtons();
    // The buttons can be there before the video is written, and sharing needs the finished file.
    player.WaitUntil("the video", [] { return Files::Exists(Pathes::GetPathToShareVideo()); });

    const std::string linkNote = Translate("Share/LinkCopied") + " · ";
    for (const auto& [file, term, album] :
         {std::tuple{Pathes::GetPathToShareImage(), "Share/PictureFolderOpened", "Pictures"},
          std::tuple{Pathes::GetPathToShareVideo(), "Share/VideoFolderOpened", "Videos"}}) {
        // Read before sharing, so that the copy is compared with what the file held at that
        // moment. The share must copy the file and not move it.
        const std::string before = Files::Read(file);
        Share(file);
        const Path copy = NewestCopyIn(player.galleryFolder / album);
        EXPECT_EQ(Files::Read(copy), before) << "the player's own copy";
        EXPECT_TRUE(Files::Exists(file)) << "the shared file stays";
        // What opens is the folder around the copy, not the copy itself.
        EXPECT_EQ(FakeDevice::opener().opened.back(), copy.parent_path().string());
        EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), Translate(term));
        ExpectPathShown(player.TextOf("Notice/Pill/Lines/Detail"), linkNote, copy.string());
        ExpectTheWholeNoticeOnTheScreen();
        ExpectNothingToReadUnderTheNotice(file.extension() == ".mp4" ? "finish-video" : "finish-picture");
    }

    // A folder that does not open is said so; a long path loses its middle and fits.
    FakeDevice::opener().opens = false;
    // Two folder names of 60 letters each make the path too long for the notice in any of the
    // settings, which forces the shortening.
    const Path deep = player.dataFolder / std::string(60, 'd') / std::string(60, 'e') / "Pictures";
    Platform::DesktopGallery longWay({deep, deep}, FakeDevice::opener());
    Share(Pathes::GetPathToShareImage(), longWay);
    // The opener belongs to the shared fake device, so it is put right again before the later
    // steps use it.
    FakeDevice::opener().opens = true;
    EXPECT_EQ(player.TextOf("Notice/Pill/Lines/Text"), Translate("Share/PictureFolderNotOpened"));
    const std::string detail = player.TextOf("Notice/Pill/Lines/Detail");
    EXPECT_THAT(detail, testing::HasSubstr("…"));
    ExpectPathShown(detail, linkNote, NewestCopyIn(deep).string());
    ExpectTheWholeNoticeOnTheScreen();
    ExpectNothingToReadUnderTheNotice("finish-not-opened");

    player.Tap("Front/Home");
    // In the settings with a banner, going home first brings an ad card, and Back closes it.
    if (setting.hasBanner) {
        player.WaitFor("AdCard");
        player.PressBack();
    }
    player.WaitForScene("MenuScene");
    // With no file there is no folder to name: the notice just says that the link was copied, and
    // has no detail line.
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
