#pragma once

#include "engine/ui/RecyclingView.h"

namespace Tessarune {

struct ListParams {
    ObjectTemplate<UiRect> itemTemplate;
    /// The room between rows.
    float ContentSpacing = 0;
};

/// A recycling list of pages, each as large as the viewport. A subclass makes the holders and binds them to its items.
template <class Params, class Holder>
class ListAdapter : public RecyclingView {
public:
    Params parameters;

    /// Counted among the items in view, from the start. Null when there are fewer.
    Holder* GetItemViewsHolder(int place) const { return static_cast<Holder*>(VisibleHolderAt(place)); }
    Holder* GetItemViewsHolderIfVisible(int index) const { return static_cast<Holder*>(VisibleHolderOf(index)); }

protected:
    virtual std::unique_ptr<Holder> CreateViewsHolder(int index) = 0;
    virtual void UpdateViewsHolder(Holder& holder) = 0;
    /// The holder still has the index of the item that it showed.
    virtual void OnBeforeRecycleOrDisableViewsHolder(Holder& /*holder*/) {}
    virtual void OnBeforeDestroyViewsHolder(Holder& /*holder*/) {}

    RecyclingGeometry Measure() const override {
        const float viewport = rect().size()[axis()];
        return {.itemCount = GetItemsCount(),
                .itemLength = viewport,
                .spacing = parameters.ContentSpacing,
                .viewportLength = viewport};
    }
    Lane LaneOf(int /*index*/) const override { return {0, rect().size()[1 - axis()]}; }
    /// Rounding must not bring the neighbour of a resting page into view.
    double ViewMargin() const override { return -0.5; }

private:
    std::unique_ptr<ViewsHolder> MakeHolder(int index) final { return CreateViewsHolder(index); }
    void BindHolder(ViewsHolder& holder) final { UpdateViewsHolder(static_cast<Holder&>(holder)); }
    void ReleaseHolder(ViewsHolder& holder) final { OnBeforeRecycleOrDisableViewsHolder(static_cast<Holder&>(holder)); }
    void DropHolder(ViewsHolder& holder) final { OnBeforeDestroyViewsHolder(static_cast<Holder&>(holder)); }
};

/// The models of a recycling view, which it keeps informed of their number.
template <class Model>
class ModelList {
public:
    ModelList(RecyclingView& view, bool keepVelocity) : _view(view), _keepsVelocity(keepVelocity) {}

    int Count() const { return static_cast<int>(_models.size()); }
    const Model& operator[](int index) const { return _models.at(index); }

    void InsertItems(int index, const std::vector<Model>& models) {
        // Holders are released while the indices that they carry are still right.
        _view->ResetItems(Count() + static_cast<int>(models.size()), false, _keepsVelocity);
        _models.insert(_models.begin() + index, models.begin(), models.end());
    }

private:
    Handle<RecyclingView> _view;
    bool _keepsVelocity;
    std::vector<Model> _models;
};

}  // namespace Tessarune
