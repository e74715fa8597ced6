#pragma once

#include "engine/ui/Canvas.h"

namespace Tessarune::Menu {

class CategoriesGridAdapter;

/// On the container of the category pager. It keeps the pager clear of the notch, lets it run on under the system bar
/// and the banner while its pages keep room for them at their ends, and gives it one page for each category when the
/// catalogue is ready.
class CategoriesManager : public Component {
public:
    Handle<Canvas> canvas;
    Handle<CategoriesGridAdapter> categoriesGridAdapter;
    /// Shown when the catalogue has no category.
    Handle<SceneObject> emptyCatalogueNotice;
    /// Multiplies the top inset.
    float androidCoefficient = 1;

    void InitRects() { _rectTransform = rect(); }
    /// Each call lowers the top edge by the inset once more.
    void SetTopOffset();
    /// The banner's height in pixels.
    void SetBottomOffset(float offset);
    /// In canvas units: the room that the pages keep free after their last row, for the system bar and the banner.
    float BottomClearance() const { return _bottomClearance; }
    void LoadCategories();
    void ShowRefreshButton();

    void OnCreated() override { InitRects(); }
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    Handle<UiRect> _rectTransform;
    float _bottomClearance = 0;
};

}  // namespace Tessarune::Menu
