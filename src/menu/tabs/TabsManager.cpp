/*
 * Builds the tab strip from the game's tags and keeps one tab highlighted. CreateTabs makes the
 * tabs in one go, and FinishLayout waits for their layout before it hands their rects to the
 * indicator and computes one scrollbar value for each tab. From then on every fixed step compares
 * the scrollbar's value with those and updates the tabs. A tap only scrolls the pager; the
 * highlight follows through the scrollbar.
 */
#include "menu/tabs/TabsManager.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "engine/text/Localization.h"
#include "menu/gallery/CategoriesGridAdapter.h"

namespace Tessarune::Menu {
namespace {

const std::string& TitleIn(std::string_view language, const Tags::Tag& tag) {
    if (language == "ru") return tag.ru;
    if (language == "es") return tag.es;
    // A language other than these three gets the English title.
    return language == "pt" ? tag.pt : tag.en;
}

}  // namespace

void TabsManager::CreateTabs() {
    for (const Tags::Tag& tag : GameManager::Instance->itemsData->structureTags.tags) {
        CategoryTab& tab = tabPrefab.Instantiate(*tabsParent);
        tab.object().SetName(tag.title);
        tab.title->SetText(TitleIn(GetLocalization().language(), tag));
        tab.index = static_cast<int>(_categoryTabs.size());
        // The untranslated title is kept, so the community check below gives the same answer in
        // every language.
        tab.xmlTitle = tag.title;
        if (tab.xmlTitle == kCommunityTitle) tab.SetCommunity();
        tab.button->onClick.Add(*this, [this, page = tab.index] {
            PlayClickSound();
            categoriesGridAdapter->ScrollToPage(page);
        });
        // Paints the tab at once, so it comes after SetCommunity has settled the palette.
        tab.Init();
        _categoryTabs.emplace_back(tab);
    }
    StartRoutine(FinishLayout());
}

Routine TabsManager::FinishLayout() {
    // The texts have just been set, so the tabs' widths and the content's size are read only after
    // the layout has run.
    co_await EndOfFrame();
    tabsScrollbarSlidingAreaRect->SetSize(tabsScrollRect->content->size());
    // Both are switched off before the scrollbar joins the tabs' container, so its arrival does
    // not disturb the layout just measured.
    sizeFitter->SetEnabled(false);
    horizontalLayout->SetEnabled(false);
    tabsScrollbarRect->object().SetParent(*tabsParent);

    std::vector<Handle<UiRect>> tabs;
    tabs.reserve(_categoryTabs.size());
    for (const Handle<CategoryTab>& tab : _categoryTabs) tabs.emplace_back(tab->rect());
    tabsScrollbar->SetTabs(std::move(tabs));
    CalculateTabColorValues();
}

void TabsManager::CalculateTabColorValues() {
    scrollValues = {0};
    while (scrollValues.size() < _categoryTabs.size()) {
        // Five tabs get 0, 0.25, 0.5, 0.75 and 1, the same even spacing by which the indicator
        // moves. A single tab keeps just the 0; the loop is not entered, so nothing is divided by
        // zero.
        scrollValues.push_back(scrollValues.back() + 1 / static_cast<float>(_categoryTabs.size() - 1));
    }
    tabsInstantiated = true;
}

int TabsManager::GetNearestTabIndexByScrollbarValue(float value) const {
    const auto isNearer = [value](float one, float other) { return std::abs(one - value) < std::abs(other - value); };
    // With five tabs, 0.3 is 0.05 from the second value and 0.2 from the third, so the result is
    // 1.
    return static_cast<int>(std::min_element(scrollValues.begin(), scrollValues.end(), isNearer) -
                            scrollValues.begin());
}

void TabsManager::OnFixedStep() {
    if (!tabsInstantiated) return;
    const int nearest = GetNearestTabIndexByScrollbarValue(tabsScrollbar->value());
    for (const Handle<CategoryTab>& tab : _categoryTabs) tab->SetTabActiveState(tab->index == nearest);
}

}  // namespace Tessarune::Menu
