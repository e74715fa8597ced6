#pragma once

#include "menu/gallery/CategoriesGridAdapter.h"
#include "support/Player.h"
#include "support/TestHost.h"

namespace Tessarune {

/// The fixture for stories that play in the menu, against the real host.
class MenuStory : public PlayerStory {
protected:
    /// Long enough for a page to glide in and its previews to be uncovered.
    static constexpr double kSettleSeconds = 1.6;

    MenuStory() { player.UseHost(host); }

    static Menu::CategoriesGridAdapter& Pager() { return *GetStage().FindActive<Menu::CategoriesGridAdapter>(); }
    static Menu::CategoryGridAdapter& Grid() { return *Pager().GetCurrentCategoryVH()->CategoryGridAdapter; }
    static std::string Page() { return Pager().GetCurrentCategoryXmlTitle(); }

    /// A tab to the left of the strip's view is reached through its neighbours.
    void GoToTabs(std::initializer_list<std::string_view> titles) {
        for (const std::string_view title : titles) {
            player.Tap(fmt::format("Tabs/{}", title));
            player.RunSeconds(kSettleSeconds);
        }
    }

    /// Turns the wheel until the middle of the cell is in view.
    void ScrollTo(std::string_view picture) {
        const auto isInView = [&] {
            SceneObject* cell = player.FindVisible(picture);
            return cell && Grid().rect().ScreenBounds().Contains(cell->rect().ScreenBounds().center());
        };
        for (int turn = 0; turn < 100 && !isInView(); ++turn) {
            player.TurnWheel(player.CenterOf("Gallery"), -1);
            player.RunSeconds(0.4);
        }
    }

    TestHost host;
};

}  // namespace Tessarune
