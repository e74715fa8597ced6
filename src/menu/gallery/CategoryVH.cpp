/*
 * Finds a page's views by their paths below it and switches its buttons, notices and refresh icon
 * on request. It keeps no record of the category shown, so whoever binds the page has to set each
 * part again for the next one. The setters use the handles that CollectViews fills and must come
 * after it.
 */
#include "menu/gallery/CategoryVH.h"

namespace Tessarune::Menu {
namespace {

constexpr float kButtonFadeSeconds = 1.5f;
constexpr float kSlowHideSeconds = 3;

// Stops the running fade first, or it would go on changing the alpha set here. Hiding takes 0
// seconds and leaves alpha 0, from which the next showing fades in over 1.5 seconds.
void SetShown(CanvasGroup& button, bool shown) {
    KillTweens(button);
    button.object().SetActive(shown);
    TweenAlpha(button, shown ? 1 : 0, shown ? kButtonFadeSeconds : 0);
}

}  // namespace

void CategoryVH::Init(const ObjectTemplate<UiRect>& itemTemplate, SceneObject& parent, int index, bool activate,
                      bool collectViews) {
    ViewsHolder::Init(itemTemplate, parent, index, activate, collectViews);
    // The handle is still null if the page's views were not collected.
    if (CategoryGridAdapter) CategoryGridAdapter->Init();
}

void CategoryVH::CollectViews() {
    ViewsHolder::CollectViews();
    Collect("CategoryGrid", CategoryGridAdapter);
    Collect("CategoryGrid/RefreshButton", RefreshButtonCanvasGroup);
    Collect("CategoryGrid/RefreshButton", RefreshButton);
    Collect("CategoryGrid/DownloadButton", DownloadButton);
    Collect("CategoryGrid/DownloadButton", DownloadButtonCanvasGroup);
    Collect("CategoryGrid/RefreshingCommunityIcon", RefreshingCommunityIcon);
    Collect("CategoryGrid/EmptyGallery", _emptyGalleryNotice);
    Collect("CategoryGrid/EmptyCategory", _emptyCategoryNotice);
    Collect("CategoryGrid/Loading", _loadingNotice);
}

void CategoryVH::SetActiveRefreshButton(bool active) {
    SetShown(*RefreshButtonCanvasGroup, active);
}

void CategoryVH::SetActiveDownloadButton(bool active) {
    SetShown(*DownloadButtonCanvasGroup, active);
}

void CategoryVH::ShowRefreshCommunityIcon(float alpha) {
    // A slow hide still under way would pull the icon back towards 0 during a new pull.
    KillTweens(*RefreshingCommunityIcon);
    RefreshingCommunityIcon->SetAlpha(alpha);
}

void CategoryVH::SlowHideRefreshCommunityIcon() {
    TweenAlpha(*RefreshingCommunityIcon, 0, kSlowHideSeconds);
}

// At most one notice shows at a time; None matches none of the three comparisons and so hides them
// all.
void CategoryVH::ShowNotice(Notice notice) {
    _emptyGalleryNotice->object().SetActive(notice == Notice::EmptyGallery);
    _emptyCategoryNotice->object().SetActive(notice == Notice::EmptyCategory);
    _loadingNotice->object().SetActive(notice == Notice::Loading);
}

void CategoryVH::ShowDownloadFailed(bool failed) {
    CategoryGridAdapter->ShowCommunityNotLoaded(failed);
    SetActiveDownloadButton(failed);
}

}  // namespace Tessarune::Menu
