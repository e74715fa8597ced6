#pragma once

#include <algorithm>
#include <cmath>

namespace Tessarune {

/// Where the equal items of a list or grid lie along its scrolling direction. Distances are canvas units from the
/// start of the content; an offset is how much of the content has left the viewport at that end.
struct RecyclingGeometry {
    /// From `first` up to, and not including, `end`.
    struct Range {
        int first = 0;
        int end = 0;

        bool Contains(int index) const { return index >= first && index < end; }
        bool operator==(const Range&) const = default;
    };

    int itemCount = 0;
    int itemsPerRow = 1;
    double itemLength = 0;
    double spacing = 0;
    double paddingBefore = 0;
    double paddingAfter = 0;
    double viewportLength = 0;

    int RowCount() const { return (itemCount + itemsPerRow - 1) / itemsPerRow; }
    double RowPitch() const { return itemLength + spacing; }
    double StartOf(int index) const {
        const int row = index / itemsPerRow;
        return paddingBefore + row * RowPitch();
    }

    /// Never shorter than the viewport.
    double ContentLength() const {
        return std::max(viewportLength, paddingBefore + RowCount() * RowPitch() - spacing + paddingAfter);
    }
    double LargestOffset() const { return ContentLength() - viewportLength; }

    /// The items that reach into the viewport once it has been grown by `margin` at both ends.
    Range ItemsInView(double offset, double margin) const {
        if (itemLength <= 0) return {};
        const double from = offset - margin - paddingBefore;
        const double to = from + viewportLength + 2 * margin;
        const auto firstItemOf = [this](double row) {
            return static_cast<int>(std::clamp<double>(row * itemsPerRow, 0, itemCount));
        };
        return {firstItemOf(std::floor((from + spacing) / RowPitch())), firstItemOf(std::ceil(to / RowPitch()))};
    }

    /// 0 at the start and 1 at the end. A pull past either counts in shares of the content's length, which gives it a
    /// measure even when all of the content fits.
    double ProgressAt(double offset) const {
        if (ContentLength() <= 0) return 0;
        const double within = std::clamp(offset, 0.0, LargestOffset());
        return (within > 0 ? within / LargestOffset() : 0) + (offset - within) / ContentLength();
    }

    bool operator==(const RecyclingGeometry&) const = default;
};

}  // namespace Tessarune
