#pragma once

#include <optional>

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/fills/FreeModeFrontMeshesManager.h"
#include "coloring/finish/FinishScreenManager.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "core/GameManager.h"
#include "engine/ui/CanvasGroup.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {

/// The fixture for stories of the finish screen: it paints, presses Done and looks at what follows.
class FinishStory : public PlayerStory {
protected:
    static Coloring::GeneralColoringManager& scene() { return *Coloring::GeneralColoringManager::Instance; }
    static Coloring::FinishScreenManager& finish() { return *scene().finishScreenManager; }
    static Items& catalogue() { return *GameManager::Instance->itemsData; }

    /// Fills the roomiest regions in the artist's own colours, the very largest last.
    void Paint(int regionCount) {
        Coloring::ColoringFreeModeManager& mode = *scene().coloringFreeMode;
        std::vector<int> regions = player.LargestRegions(regionCount);
        std::ranges::reverse(regions);
        for (const int region : regions) {
            const PictureShape& shape = scene().asset()->layers[region].shapes[0];
            mode.Data->CurrentGradient = Coloring::GradientColor(shape.color);
            mode.Data->DoFloodFillLayerId(region, shape.bounds.center());
            mode.meshesManager->ShowAction(mode.Data->PreservationData.userActions.back());
        }
        mode.uiManager->UpdateUndoRedo(mode.Data->PreservationData);
        player.RunSeconds(1.5);
    }

    void WaitForButtons() {
        player.WaitUntil("the end of the show", [] { return finish().frontCanvasGroup->alpha() == 1; });
    }

    /// Done, and a moment of the replay, which is being recorded.
    void DoneAndIntoTheReplay() {
        player.OpenPicture("fox_color");
        Paint(3);
        player.Tap("TopBar/Done");
        player.RunSeconds(1.2);
    }

    void FinishFox() {
        player.OpenPicture("fox_color");
        Paint(2);
        player.Tap("TopBar/Done");
        WaitForButtons();
    }

    /// Waits for the notice to show and to go again.
    std::string ToastAfterTapping(std::string_view button) {
        player.Tap(button);
        const std::string text = player.TextOf("Notice/Pill/Lines/Text");
        player.WaitUntil("the notice to go", [this] { return !player.Sees("Notice/Pill"); });
        return text;
    }

    std::vector<Path> Album(std::string_view folder) const {
        std::error_code missing;
        const std::filesystem::directory_iterator files(player.galleryFolder / folder / "Tessarune", missing);
        return {begin(files), end(files)};
    }

    /// Of a picture that needs a rewarded video, or of one that does not.
    std::string SuggestedPicture(bool isLocked) {
        for (const SceneObject* tile : player.WaitFor("NextPictures").Find("Tiles")->Children()) {
            if (tile->Find("AdIcon") && tile->Find("AdIcon")->IsActive() == isLocked) return tile->name();
        }
        throw std::runtime_error("No such picture was suggested");
    }

    void PullSheet(float shareOfScreen) {
        const Vec2 handle = player.CenterOf("NextPictures/Header");
        player.Drag(handle, handle + Vec2(0, shareOfScreen * GetScreen().size().y));
        player.RunSeconds(0.7);
    }
};

/// A screen, a picture and a language to finish in.
struct Setting {
    std::string name;
    Screen screen;
    std::string picture;
    std::string language;
    bool hasBanner = false;
};

inline void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

/// The finish screen on one device, language and picture at a time, against a host of its own.
class FinishInSettingStory : public FinishStory, public testing::WithParamInterface<Setting> {
protected:
    /// Opens the setting's picture and paints the roomiest regions; with a banner, in the launch after a first
    /// picture was opened, where the banner comes.
    void OpenAndPaint() {
        const Setting& setting = GetParam();
        player.UseHost(host.emplace());
        player.options.screen = setting.screen;
        player.options.language = setting.language;
        player.deviceOptions.realAds = setting.hasBanner;
        player.OpenPicture(setting.picture);
        if (setting.hasBanner) {
            player.RestartGame();
            player.WaitFor("AdBanner");
            player.OpenPicture(setting.picture);
        }
        Paint(30);
    }

    std::optional<TestHost> host;
};

}  // namespace Tessarune
