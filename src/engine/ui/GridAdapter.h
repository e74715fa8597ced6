#pragma once

#include "engine/ui/ListAdapter.h"

namespace Tessarune {

struct GridParams : ListParams {
    /// The cells of one row.
    int MaxCellsPerGroup = 2;
    float columnSpacing = 0;
    Insets padding;
    /// How far a cell draws beyond its square. It keeps its objects until that has left the view too.
    float cellOverhang = 0;
};

/// An upright recycling grid of square cells that share its width.
template <class Params, class Cell>
class GridAdapter : public ListAdapter<Params, Cell> {
protected:
    virtual void OnCellViewsHolderCreated(Cell& /*cell*/) {}
    virtual void UpdateCellViewsHolder(Cell& cell) = 0;

private:
    std::unique_ptr<Cell> CreateViewsHolder(int index) final {
        auto cell = std::make_unique<Cell>();
        cell->Init(grid().itemTemplate, this->content(), index);
        OnCellViewsHolderCreated(*cell);
        return cell;
    }
    void UpdateViewsHolder(Cell& cell) final { UpdateCellViewsHolder(cell); }

    RecyclingGeometry Measure() const final {
        return {.itemCount = this->GetItemsCount(),
                .itemsPerRow = grid().MaxCellsPerGroup,
                .itemLength = CellSide(),
                .spacing = grid().ContentSpacing,
                .paddingBefore = grid().padding.top,
                .paddingAfter = grid().padding.bottom,
                .viewportLength = this->rect().height()};
    }
    typename ListAdapter<Params, Cell>::Lane LaneOf(int index) const final {
        const auto column = static_cast<float>(index % grid().MaxCellsPerGroup);
        return {grid().padding.left + column * (CellSide() + grid().columnSpacing), CellSide()};
    }
    double ViewMargin() const final { return grid().cellOverhang; }

    float CellSide() const {
        const auto columns = static_cast<float>(grid().MaxCellsPerGroup);
        return (this->rect().width() - grid().padding.total().x - (columns - 1) * grid().columnSpacing) / columns;
    }
    const GridParams& grid() const { return this->parameters; }
};

}  // namespace Tessarune
