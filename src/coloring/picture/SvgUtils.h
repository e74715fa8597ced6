#pragma once

#include <span>
#include <string_view>

#include "engine/picture/VectorPicture.h"

/// Questions about a picture's geometry. A layer's index is its region id; where a helper reads one shape of a layer,
/// that is the first. Points are in world units.
namespace Tessarune::Coloring::SvgUtils {

using Layers = std::span<const PictureLayer>;
using Shapes = std::span<const PictureShape>;

inline constexpr int kNoLayer = -1;
/// Layers this deep are too small to tap, and come last.
inline constexpr float kUncolorableDepth = 4000;

/// The lowest layer under a tap; failing that, the lowest with a vertex closer than the tolerance.
int GetUncoloredLayerAtPoint(Layers layers, Vec2 point, float tolerance);
/// The same among the listed layers, in the list's order.
int GetUncoloredLayerAtPoint(Layers layers, std::span<const int> layerIds, Vec2 point, float tolerance);
int GetHighestLayerAtPoint(Layers layers, Vec2 point);

bool InsideShape(const PictureShape& shape, Vec2 point);
/// A point on an edge is inside a triangle that winds clockwise.
bool PointInTriangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c);
/// Which side of the line through q and r the point p is on.
float Sign(Vec2 p, Vec2 q, Vec2 r);
/// Inside every one of the shapes.
bool IsPointAtLayer(std::string_view layerName, Shapes shapes, Vec2 point);

/// How many layers can be coloured under the game's configuration.
int GetActiveLayersCount(Layers layers);
int GetActiveLayersCount(Layers layers, bool useOnlyFreeMode);

/// The author's colour of each layer.
std::vector<Color32> GetColors32(Layers layers);
/// White for the layers that are not marked as coloured.
std::vector<Color32> GetColors32(Layers layers, const std::vector<bool>& layersState);

Vec2 GetLayerCenterMass(std::string_view layerName, Shapes shapes);
/// The area.
float GetLayerWeight(std::string_view layerName, Shapes shapes);

/// Always the origin.
Vec2 GetLayerNumberPosition(std::string_view layerName, Shapes shapes);
/// Of a few points in each triangle, the one furthest from every vertex; the scale is that distance squared.
void GetLayerNumberPosition(std::string_view layerName, Shapes shapes, Vec2& position, float& scale);

}  // namespace Tessarune::Coloring::SvgUtils
