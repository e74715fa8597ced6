#pragma once

#include <span>

#include "engine/picture/VectorPicture.h"
#include "preparation/model/Contour.h"
#include "preparation/model/NumbersData.h"

namespace Tessarune::Preparation {

/// A place for a label, and how far it is from the outline.
struct PointWithRadius {
    Vec2 Point{0, 0};
    float Radius = 0;

    std::string ToString() const;
};

/// Places a layer's number label: of a few points in each triangle of its first shape, at the one furthest from the
/// outline. Safe to call from any thread.
namespace NewPositionsFinder {

/// The label that the steps below give, found without measuring the points that cannot win. The id is for the warning
/// about a tiny region. Throws "Empty list" for a layer without triangles.
NData FindLayerCenterStraight(const PictureLayer& layer, int id);
/// The same for every layer.
NumbersData PlaceLabels(std::span<const PictureLayer> layers);

std::vector<Contour> FindContours(const PictureLayer& layer);
std::vector<PointWithRadius> FindInnerPoints(const PictureLayer& layer, std::span<const Contour> contours);
void SetRadiuses(std::span<const Contour> contours, std::span<PointWithRadius> innerPoints);
/// The earliest of the best.
PointWithRadius FindMaxRadius(const std::vector<PointWithRadius>& list);
NData ConvertPointWithRadiusToNdata(const PointWithRadius& pt, int id);

bool IsInContours(std::span<const Contour> contours, Vec2 v1, Vec2 v2);
float FindDistanceToContour(const Contour& contour, Vec2 point);

/// A label this small cannot be read at any zoom.
inline constexpr float kVerySmallScale = 0.0055f;

}  // namespace NewPositionsFinder
}  // namespace Tessarune::Preparation
