/*
 * Builds a picture of a chosen number of tiles, one layer for each, by cutting a square canvas
 * into equal cells.
 */
#include "support/GridPicture.h"

#include "engine/picture/PictureFile.h"

namespace Tessarune {
namespace {

constexpr float kSide = 10;
constexpr float kTileShare = 0.92f;
constexpr int kCorners = 20;

PictureShape MakeTile(Vec2 center, Vec2 size) {
    PictureShape shape;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = -2 * kPi * static_cast<float>(i) / kCorners;
        const Vec2 round(std::cos(angle), std::sin(angle));
        // The cube root pushes corners outwards and so squares the circle: (0.81, -0.59) becomes
        // (0.93, -0.84).
        const Vec2 squarish = glm::sign(round) * Vec2(std::cbrt(std::abs(round.x)), std::cbrt(std::abs(round.y)));
        shape.vertices.push_back(center + squarish * size / 2.0f);
    }
    // A fan from corner 0 covers the tile because its outline is convex; 20 corners give 18
    // triangles.
    for (std::uint32_t i = 1; i + 1 < kCorners; ++i) shape.triangles.insert(shape.triangles.end(), {0, i, i + 1});
    shape.bounds = BoundsOf(shape.vertices);
    return shape;
}

}  // namespace

VectorPicture MakeGridPicture(int columns, int rows) {
    VectorPicture picture{.name = "grid", .canvas = Rect::FromCenter({0, 0}, Vec2(kSide))};
    const Vec2 cell = kSide / Vec2(columns, rows);
    for (int i = 0; i < columns * rows; ++i) {
        const Vec2 center = picture.canvas.min() + (Vec2(i % columns, i / columns) + 0.5f) * cell;
        picture.layers.push_back({std::to_string(i), {MakeTile(center, cell * kTileShare)}});
    }
    return picture;
}

}  // namespace Tessarune
