#include "pack/Regions.h"

#include <span>

namespace Tessarune::Pack {
namespace {

constexpr double kHairline = Steps(0.012);
// Far below half a hairline, so that tidying an outline never closes the gap beside it.
constexpr double kTidyTolerance = Steps(0.0003);
// A piece that holds a circle of this radius is a fair target at tenfold zoom.
constexpr double kSmallestTapRadius = Steps(0.01);
// Less than this would look like dust in a line.
constexpr double kSmallestPiece = kHairline * kHairline;

constexpr std::uint8_t kLightestInk = 32;
constexpr std::uint8_t kThinnestInk = 200;

bool IsInk(const Paint& paint) {
    const Color32 color = paint.color;
    return paint.isStroke || (std::max({color.r, color.g, color.b}) <= kLightestInk && color.a >= kThinnestInk);
}

/// Paint that lets what is below show through.
bool IsGlaze(const Paint& paint) {
    return paint.color.a != kWhite.a && !IsInk(paint);
}

/// The union of many areas, added one at a time. Batches of equal count are merged, like the digits of a binary
/// counter, so no point goes through more than a logarithmic number of unions.
class Cover {
public:
    void Add(const Area& area) {
        Batch batch{area, Box::Around(area), 1};
        for (; !_batches.empty() && _batches.back().count == batch.count; _batches.pop_back()) {
            batch.area = Unite(_batches.back().area, batch.area);
            batch.box = Box::Around(batch.area);
            batch.count *= 2;
        }
        _batches.push_back(std::move(batch));
    }

    Area VisiblePartOf(const Area& area) const {
        const Box box = Box::Around(area);
        Area visible = area;
        for (const Batch& batch : _batches) {
            if (visible.empty() || !batch.box.Touches(box)) continue;
            Area near;
            AppendNear(batch.area, Box::Around(visible), near);
            visible = Subtract(visible, near);
        }
        return visible;
    }

private:
    struct Batch {
        Area area;
        Box box;
        std::size_t count;
    };

    std::vector<Batch> _batches;
};

/// An area of one colour, not yet split into pieces.
struct Patch {
    Area area;
    Color32 color;
    Box box = Box::Around(area);
};

/// Each glaze, lowest first, cuts the patches under it in two: the part that it tints and the rest.
std::vector<Patch> ApplyGlazes(Patch base, std::span<const Patch> glazesTopFirst, const Deadline& deadline) {
    std::vector<Patch> patches{std::move(base)};
    for (auto glaze = glazesTopFirst.rbegin(); glaze != glazesTopFirst.rend(); ++glaze) {
        const Color tint = glaze->color;
        for (std::size_t index = 0, count = patches.size(); index < count; ++index) {
            Patch& patch = patches[index];
            if (!patch.box.Touches(glaze->box)) continue;
            deadline.Check();
            const Color32 tinted = Lerp(patch.color, tint.WithAlpha(1), tint.a).ToColor32();
            if (tinted == patch.color) continue;
            Area under = Intersect(glaze->area, patch.area);
            if (under.empty()) continue;
            patch = {Subtract(patch.area, glaze->area), patch.color};
            if (SizeOf(under) >= kSmallestPiece) patches.push_back({std::move(under), tinted});
        }
    }
    return patches;
}

bool IsTappable(const Area& piece) {
    // Size over perimeter is a cheap lower bound of the largest circle's radius.
    return SizeOf(piece) >= kSmallestTapRadius * PerimeterOf(piece) || !Inset(piece, kSmallestTapRadius).empty();
}

void AddPieces(const Patch& patch, std::vector<Region>& regions) {
    for (const Area& piece : InsetPieces(Simplify(patch.area, kTidyTolerance), kHairline / 2)) {
        if (SizeOf(piece) >= kSmallestPiece) regions.push_back({piece, patch.color, IsTappable(piece)});
    }
}

}  // namespace

std::vector<Region> FindRegions(const Drawing& drawing, const Deadline& deadline) {
    std::vector<Region> regions;
    std::vector<Patch> glazes;
    Cover cover;
    const auto addFill = [&](const Area& area, Color32 color) {
        for (const Patch& patch : ApplyGlazes({cover.VisiblePartOf(area), color}, glazes, deadline)) {
            AddPieces(patch, regions);
        }
    };

    for (auto paint = drawing.paints.rbegin(); paint != drawing.paints.rend(); ++paint) {
        deadline.Check();
        if (IsGlaze(*paint)) {
            glazes.push_back({paint->area, paint->color});
            continue;
        }
        if (!IsInk(*paint)) addFill(paint->area, paint->color);
        cover.Add(paint->area);
    }
    addFill(drawing.paper, kWhite);

    std::reverse(regions.begin(), regions.end());
    std::stable_partition(regions.begin(), regions.end(), [](const Region& region) { return region.isTappable; });
    return regions;
}

}  // namespace Tessarune::Pack
