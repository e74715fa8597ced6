#include "menu/CategoriesManager.h"

#include "core/GameManager.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/DeviceUtils.h"
#include "menu/MenuSessionData.h"
#include "menu/gallery/CategoriesGridAdapter.h"
#include "menu/layout/SafeAreaDetection.h"
#include "remote/RemoteDataUpdater.h"

namespace Tessarune::Menu {
namespace {

/// Tablets keep more distance from the banner.
float BannerFactor(PhoneType type) {
    constexpr float kSlimTablet = 1.3f;
    constexpr float kWideTablet = 1.6f;
    if (type == PhoneType::Phone) return 1;
    return type == PhoneType::TabletSlim ? kSlimTablet : kWideTablet;
}

}  // namespace

void CategoriesManager::OnEnabled() {
    GameManager& game = *GameManager::Instance;
    game.config.onOffsetChange.Add(*this, &CategoriesManager::SetBottomOffset);
    game.remoteDataUpdater->onFirstDataRecycled.Add(*this, &CategoriesManager::LoadCategories);
    game.remoteDataUpdater->onOnlineDataRecycled.Add(*this, &CategoriesManager::ShowRefreshButton);
    SafeAreaDetection::OnSafeAreaChanged.Add(*this, &CategoriesManager::SetTopOffset);
}

void CategoriesManager::OnDisabled() {
    SafeAreaDetection::OnSafeAreaChanged.Remove(*this);
    if (!GameManager::Instance) return;
    GameManager& game = *GameManager::Instance;
    game.config.onOffsetChange.Remove(*this);
    game.remoteDataUpdater->onFirstDataRecycled.Remove(*this);
    game.remoteDataUpdater->onOnlineDataRecycled.Remove(*this);
}

void CategoriesManager::OnStart() {
    SetTopOffset();
    SetBottomOffset(GameManager::Instance->config.CurrentOffset());
}

void CategoriesManager::SetTopOffset() {
    const float inset = GetScreen().topInset / canvas->scaleFactor() * androidCoefficient;
    _rectTransform->SetOffsetMax(_rectTransform->offsetMax() - Vec2(0, inset));
}

void CategoriesManager::SetBottomOffset(float offset) {
    if (!_rectTransform) InitRects();
    const float pixels = GetScreen().bottomInset + BannerFactor(DeviceUtils::GetPhoneType()) * offset;
    // As a native list does, the pictures run on to the screen's edge, under the system bar and the banner, which is
    // drawn over them. Cut off above that room, they would end on a hard line over a bare band. At the end of a page
    // its last row still comes to rest clear of the room.
    _rectTransform->SetOffsetMin({0, 0});
    _bottomClearance = pixels / canvas->scaleFactor();
    if (categoriesGridAdapter) categoriesGridAdapter->SetBottomClearance(_bottomClearance);
}

void CategoriesManager::LoadCategories() {
    GameManager& game = *GameManager::Instance;
    const auto& categories = game.itemsData->categories;
    for (int index = 0; index < std::ssize(categories); ++index) {
        categoriesGridAdapter->CreateNewCategory(index, categories[index]->categoryTitle, categories[index]);
    }
    categoriesGridAdapter->UpdateData();
    if (emptyCatalogueNotice) emptyCatalogueNotice->SetActive(categories.empty());

    game.uiManager->ShowFirstScene();
    MenuSessionData::wasFirstDataRecycled = true;
}

void CategoriesManager::ShowRefreshButton() {
    for (const int page : GameManager::Instance->remoteDataUpdater->categoryIdsOnDownloadedItems) {
        categoriesGridAdapter->MarkForRefresh(page);
    }
}

}  // namespace Tessarune::Menu
