#pragma once

#include "engine/ui/Canvas.h"

namespace Tessarune::Menu {

class CategoriesGridAdapter;

/// On the container of the category pager. It keeps the pager clear of the notch and the banner, and gives it one
/// page for each category when the catalogue is ready.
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
    void LoadCategories();
    void ShowRefreshButton();

    void OnCreated() override { InitRects(); }
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    Handle<UiRect> _rectTransform;
};

}  // namespace Tessarune::Menu
