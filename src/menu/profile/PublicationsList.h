#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "remote/PublishedItem.h"

namespace Tessarune::Menu {

/// The profile's page of the player's publications. It is filled at every opening, a batch at a time as the player
/// scrolls, and emptied at every closing.
class PublicationsList : public Component {
public:
    static constexpr int kTabletColumns = 3;

    ObjectTemplate<Remote::PublishedItem> publishedItemPrefab;
    Handle<SceneObject> content;
    Handle<SceneObject> noPicturesIcon;
    Handle<ScrollView> scroll;
    Handle<GridLayout> previewsGrid;
    Handle<Canvas> canvas;
    /// The cells in one batch.
    int itemsPool = 10;

    void Init();
    void CreateItems();
    void OnScroll(Vec2 position);
    void RemoveItems();
    void SetPreviewsGridForTablet(int columns) { previewsGrid->FitColumns(columns, canvas->rect().width()); }
    /// A publication is only there to be looked at.
    void OnItemClick(Remote::PublishedItem&) {}

    void OnCreated() override { scroll->onValueChanged.Add(*this, &PublicationsList::OnScroll); }

private:
    std::vector<PublishedImage> imagesData;
    int curItemsCount = 0;
    int allItemsCount = 0;
};

}  // namespace Tessarune::Menu
