#pragma once

#include "engine/ui/PagedView.h"
#include "menu/promo/PromoLoader.h"
#include "menu/promo/PromoPages.h"

namespace Tessarune::PromoNew {

/// The menu's carousel: the scene's own pages, then one for each downloaded icon, in the order of arrival. Once the
/// splash has gone it turns by itself, except during a drag.
class PromoPanel : public Component {
public:
    Handle<PromoLoader> promoLoader;
    ObjectTemplate<PromoPageRecommendAppOnline> onlinePromoPagePrefab;
    Handle<PagedView> scroll;
    /// Seconds in view; time in the background does not count.
    float timeToAutoScrollPages = 5;
    /// One inactive bullet for each possible page. Further pages get none.
    std::vector<Handle<SceneObject>> paginationToggles;
    std::vector<ObjectTemplate<PromoPageBase>> pagesPrefabs;

    void StartAutoScroll();
    void StopAutoScroll() { isAutoScrollEnable = false; }

    void AddPage(const ObjectTemplate<PromoPageBase>& prefab);
    void AddOnlinePromoPage(PromoItem item);
    /// An index without a page is ignored.
    void RemovePageByIndex(int index);

    void AddPaginationToggle();
    void RemovePaginationToggle();
    void SetScrollPagesSize() { scroll->SetPageSize(scroll->rect().size()); }

    void OnStart() override { StartRoutine(FillAfterLayout()); }
    void OnUpdate() override;

private:
    Routine FillAfterLayout();
    void LoadOnlinePages(const PromoStruct& list);
    void Append(PromoPageBase& page);

    std::vector<Handle<PromoPageBase>> _pages;
    bool isAutoScrollEnable = false;
    float timeToScroll = 0;
};

}  // namespace Tessarune::PromoNew
