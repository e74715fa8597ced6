#pragma once

#include "engine/ui/ScrollView.h"
#include "menu/tabs/CategoryTab.h"
#include "menu/tabs/TabIndicator.h"

namespace Tessarune::Menu {

class CategoriesGridAdapter;

/// Makes one tab for each category, once a visit, and keeps the one nearest to the scrollbar's value highlighted.
class TabsManager : public Component {
public:
    ObjectTemplate<CategoryTab> tabPrefab;
    Handle<CategoriesGridAdapter> categoriesGridAdapter;
    /// The tabs' container, inside the strip.
    Handle<SceneObject> tabsParent;
    Handle<LayoutGroup> horizontalLayout;
    Handle<SizeFitter> sizeFitter;
    Handle<ScrollView> tabsScrollRect;
    Handle<TabIndicator> tabsScrollbar;
    Handle<UiRect> tabsScrollbarRect;
    Handle<UiRect> tabsScrollbarSlidingAreaRect;

    const std::vector<Handle<CategoryTab>>& categoryTabs() const { return _categoryTabs; }

    void CreateTabs();
    /// Spreads the tabs evenly over the scrollbar's values.
    void CalculateTabColorValues();
    /// The earlier tab wins a tie.
    int GetNearestTabIndexByScrollbarValue(float value) const;

    void OnFixedStep() override;

private:
    Routine FinishLayout();

    std::vector<Handle<CategoryTab>> _categoryTabs;
    std::vector<float> scrollValues;
    bool tabsInstantiated = false;
};

}  // namespace Tessarune::Menu
