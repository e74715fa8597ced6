/*
 * Builds the whole menu under one root and ties its parts together. Builders add objects to the
 * tree, and several return references that later steps need: the gallery's pager goes to the tab
 * strip, the header's slots to the pieces that fill them, and the profile panel to the likes
 * button. The profile, the two dialogs and the settings stand on a second canvas with its own
 * order.
 */
#include "scenes/menu/MenuScene.h"

#include "engine/base/Memory.h"
#include "menu/CategoriesManager.h"
#include "menu/MenuDialogsManager.h"
#include "menu/MenuManager.h"
#include "menu/layout/SafeAreaDetection.h"
#include "scenes/RatingDialogs.h"
#include "scenes/Widgets.h"
#include "scenes/menu/CommunityPopup.h"
#include "scenes/menu/Gallery.h"
#include "scenes/menu/Highlights.h"
#include "scenes/menu/LikesButton.h"
#include "scenes/menu/MenuHeader.h"
#include "scenes/menu/ProfilePanel.h"
#include "scenes/menu/SettingsPanel.h"
#include "scenes/menu/TabStrip.h"

namespace Tessarune::Scenes {

void BuildMenuScene(SceneObject& root) {
    // By then the colouring scene has been freed, and the cover still hides the pause.
    constexpr float kMemoryReturnDelay = 0.3f;
    Tween::Delay(root, kMemoryReturnDelay, ReturnFreedMemory);

    Canvas& canvas = Widgets::AddCanvas(root, "Menu", Theme::Order::kScene);
    canvas.object().Add<Menu::MenuUiManager>();
    canvas.object().Add<Menu::SafeAreaDetection>();
    Widgets::AddImage(canvas.object(), "Backdrop", Theme::kBackdrop);

    // The gallery needs the header's height, 210 + 340 + 180 = 730, before the header is built, so
    // it takes the constant.
    Menu::CategoriesGridAdapter& pager = BuildGallery(canvas, MenuHeader::kHeight);
    const MenuHeader header = BuildMenuHeader(canvas);
    BuildPromoCarousel(header.promoSlot);
    BuildCountdown(header.countdownSlot);
    // It must start before the menu's manager, whose start may already announce the first catalogue pass.
    auto& dialogs = root.AddChild("MenuDialogsManager").Add<Menu::MenuDialogsManager>();
    root.AddChild("MenuManager").Add<Menu::MenuManager>().tabsManager = BuildTabStrip(header.tabsSlot, pager);

    Canvas& dialogCanvas = Widgets::AddCanvas(root, "MenuDialogs", Theme::Order::kSceneDialogs);
    BuildLikesButton(header.likesSlot, BuildProfilePanel(dialogCanvas));
    dialogs.communityDialog = BuildCommunityPopup(dialogCanvas.object());
    dialogs.feedbackDialog = BuildFeedbackDialog(dialogCanvas.object());

    Menu::SettingsManager& settings = BuildSettingsPanel(dialogCanvas.object());
    // The lambda captures the component itself, not the local name, so it stays valid after this
    // function returns, for as long as the panel exists.
    header.settingsButton.onClick.Add(settings, [&settings] { settings.ShowSettings(true); });
}

}  // namespace Tessarune::Scenes
