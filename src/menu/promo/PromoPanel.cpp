/*
 * Fills a carousel in two waves and turns it on a timer. Once the first layout is done, the panel
 * adds the pages of its own prefabs and then asks the loader for a list; each icon that arrives
 * adds one more page. Both kinds end in Append, which extends the bullets, the scroll view and
 * _pages together. OnUpdate counts down to the next turn while isAutoScrollEnable is set, a flag
 * that the end of the splash and the drag events switch.
 */
#include "menu/promo/PromoPanel.h"

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/ui/CommonUiManager.h"
#include "engine/base/Application.h"
#include "engine/base/Clock.h"

namespace Tessarune::PromoNew {

Routine PromoPanel::FillAfterLayout() {
    co_await EndOfFrame();
    // Reads the scroll view's own rect, so it has to come after the wait for the layout and before
    // the first page is added.
    SetScrollPagesSize();
    for (const auto& prefab : pagesPrefabs) AddPage(prefab);
    promoLoader->LoadPromoStruct(Bind([this](const PromoStruct& list) { LoadOnlinePages(list); }));

    if (GameSessionData::wasMenuLoaded) {
        StartAutoScroll();
    } else {
        GameManager::Instance->uiManager->SetSplashScreenCompletedAction(Bind([this] { StartAutoScroll(); }));
    }
    scroll->onBeginDrag.Add(*this, &PromoPanel::StopAutoScroll);
    scroll->onEndDrag.Add(*this, &PromoPanel::StartAutoScroll);
}

void PromoPanel::LoadOnlinePages(const PromoStruct& list) {
    for (const PromoItem& item : list.items) {
        // The item is captured by value, because the icon arrives through a callback and the list
        // is only borrowed for this call.
        const auto addPage = [this, item](TexturePtr icon) {
            AddOnlinePromoPage({item.icon, item.app, std::move(icon)});
        };
        promoLoader->LoadAppIcon(item.icon, Bind(addPage));
    }
}

void PromoPanel::OnUpdate() {
    // These cases pause the countdown without resetting it: with 2 seconds left on going to the
    // background, 2 are left on return.
    if (!isAutoScrollEnable || _pages.size() < 2 || GetApplication().isInBackground) return;
    timeToScroll -= DeltaTime();
    if (timeToScroll > 0) return;
    // Starts again from the full interval, so one very long frame causes a single turn and not
    // several.
    timeToScroll = timeToAutoScrollPages;
    scroll->NextScreen();
}

void PromoPanel::StartAutoScroll() {
    // Only a change from off to on restarts the countdown; a repeated call while it runs does not
    // delay the next turn.
    if (!std::exchange(isAutoScrollEnable, true)) timeToScroll = timeToAutoScrollPages;
}

void PromoPanel::AddPage(const ObjectTemplate<PromoPageBase>& prefab) {
    Append(prefab.Instantiate(scroll->content->object()));
}

void PromoPanel::AddOnlinePromoPage(PromoItem item) {
    PromoPageRecommendAppOnline& page = onlinePromoPagePrefab.Instantiate(scroll->content->object());
    page.Setup(std::move(item));
    Append(page);
}

void PromoPanel::Append(PromoPageBase& page) {
    AddPaginationToggle();
    scroll->AddPage(page.object());
    _pages.emplace_back(page);
}

void PromoPanel::RemovePageByIndex(int index) {
    if (index < 0 || index >= std::ssize(_pages)) return;
    _pages.erase(_pages.begin() + index);
    scroll->RemovePage(index);
    RemovePaginationToggle();
}

void PromoPanel::AddPaginationToggle() {
    if (!scroll->pagination) return;
    // Lighting the first dark bullet here and darkening the last lit one on removal keeps the lit
    // ones together at the front: with three of five lit, adding lights the fourth.
    const auto first = std::ranges::find_if(paginationToggles, [](const auto& bullet) { return !bullet->IsActive(); });
    if (first != paginationToggles.end()) (*first)->SetActive(true);
}

void PromoPanel::RemovePaginationToggle() {
    if (!scroll->pagination) return;
    const auto last = std::find_if(paginationToggles.rbegin(), paginationToggles.rend(),
                                   [](const auto& bullet) { return bullet->IsActive(); });
    if (last != paginationToggles.rend()) (*last)->SetActive(false);
}

}  // namespace Tessarune::PromoNew
