#include "scenes/menu/TabStrip.h"

#include "menu/gallery/CategoriesGridAdapter.h"
#include "menu/tabs/ScrollRectLinker.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

constexpr float kTabPadding = kSpaceM;
constexpr float kTabIconSize = 64;
constexpr float kMarkHeight = 12;
/// The strip scrolls along with the pager, and the menu opens on the third page. This keeps the first tab, the player's
/// own works, in view there and clear of the fading edge, even with the longer Spanish names; on the first page it
/// stands near the middle of a phone.
constexpr float kLeadIn = 530;

Menu::CategoryTab& BuildTab(SceneObject& object) {
    object.Add<LinearLayout>(Axis::Horizontal, kSpaceXs).padding = {kTabPadding, kTabPadding, kSpaceXs, 0};
    LayoutOf(object).SetMinSize(Vec2(kTouchTarget));

    auto& tab = object.Add<Menu::CategoryTab>();
    tab.defaultActiveColor = kVioletDeep;
    tab.defaultInactiveColor = kSlate;
    tab.communityActiveColor = kRose;
    tab.communityInactiveColor = Color32{150, 84, 118};
    tab.communityIcon = AddIcon(object, "Icon", "favorite", kRose, kTabIconSize);
    tab.communityIcon->object().SetActive(false);
    tab.title = AddLabel(object, "Title", "", kStrong);
    tab.button = object.Add<Button>();
    return tab;
}

void AddIndicator(SceneObject& parent, Menu::TabsManager& tabs) {
    UiRect& bar = AddGroup(parent, "Indicator");
    UiRect& area = AddGroup(bar.object(), "SlidingArea").Place(Anchor::kBottomLeft, {0, 0}, {0, 0});
    UiImage& mark = AddImage(area.object(), "Mark", kWhite, kFullyRound);
    mark.SetGradient(kViolet, kPink, UiImage::Direction::Right);
    mark.rect().Place(Anchor::kBottomLeft, {0, kSpaceXs}, {0, kMarkHeight});

    auto& indicator = bar.object().Add<Menu::TabIndicator>();
    indicator.handle = mark.rect();
    indicator.inset = kTabPadding;
    tabs.tabsScrollbar = indicator;
    tabs.tabsScrollbarRect = bar;
    tabs.tabsScrollbarSlidingAreaRect = area;
}

/// Tabs fade out where the strip runs off the screen.
void AddEdgeFades(SceneObject& parent) {
    const Vec2 size(kSpaceL, parent.rect().height());
    AddImage(parent, "LeftFade")
        .SetGradient(kSurface, kClear, UiImage::Direction::Right)
        .rect()
        .Place(Anchor::kLeft, {0, 0}, size);
    AddImage(parent, "RightFade")
        .SetGradient(kClear, kSurface, UiImage::Direction::Right)
        .rect()
        .Place(Anchor::kRight, {0, 0}, size);
}

}  // namespace

Menu::TabsManager& BuildTabStrip(SceneObject& parent, Menu::CategoriesGridAdapter& pager) {
    ScrollView& strip = AddScrollView(parent, "Strip", Axis::Horizontal);
    SceneObject& content = strip.content->object();
    auto& row = content.Add<LinearLayout>(Axis::Horizontal);
    row.padding = {.left = kLeadIn, .right = kSpaceL - kTabPadding};
    row.stretchesAcross = true;

    auto& tabs = parent.Add<Menu::TabsManager>();
    tabs.tabPrefab = {"Tab", BuildTab};
    tabs.categoriesGridAdapter = pager;
    tabs.tabsParent = content;
    tabs.horizontalLayout = row;
    tabs.sizeFitter = content.Add<SizeFitter>(true, false);
    tabs.tabsScrollRect = strip;
    AddIndicator(parent, tabs);
    AddEdgeFades(parent);

    auto& linker = strip.object().Add<Menu::ScrollRectLinker>();
    linker.categoriesGridAdapter = pager;
    linker.scrollbar = tabs.tabsScrollbar;
    // The splash can be gone within two seconds, and the right tab must be lit by then.
    linker.openingDelay = 0;
    return tabs;
}

}  // namespace Tessarune::Scenes
