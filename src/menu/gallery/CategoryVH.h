#pragma once

#include "engine/ui/CanvasGroup.h"
#include "menu/gallery/CategoryGridAdapter.h"

namespace Tessarune::Menu {

/// The views of one page of the pager, which binds them to one category after another.
class CategoryVH : public ViewsHolder {
public:
    /// What a page without cells says for itself.
    enum class Notice { None, EmptyGallery, EmptyCategory, Loading };

    Handle<Menu::CategoryGridAdapter> CategoryGridAdapter;
    Handle<CanvasGroup> RefreshButtonCanvasGroup;
    Handle<Button> RefreshButton;
    /// Retries the community page's download.
    Handle<Button> DownloadButton;
    Handle<CanvasGroup> DownloadButtonCanvasGroup;
    /// Grows more solid as the community page is pulled down.
    Handle<CanvasGroup> RefreshingCommunityIcon;

    void Init(const ObjectTemplate<UiRect>& itemTemplate, SceneObject& parent, int index, bool activate = true,
              bool collectViews = true) override;
    void CollectViews() override;

    void SetActiveRefreshButton(bool active);
    void SetActiveDownloadButton(bool active);
    void ShowRefreshCommunityIcon(float alpha);
    void SlowHideRefreshCommunityIcon();
    void ShowNotice(Notice notice);
    /// The community page's explanation and its download button.
    void ShowDownloadFailed(bool failed);

private:
    Handle<UiRect> _emptyGalleryNotice;
    Handle<UiRect> _emptyCategoryNotice;
    Handle<UiRect> _loadingNotice;
};

}  // namespace Tessarune::Menu
