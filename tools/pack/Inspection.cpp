/*
 * Writes a picture's canvas, layers and shapes as JSON text, in the order in which the picture
 * holds them.
 */
#include "pack/Inspection.h"

#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

namespace Tessarune::Pack {
namespace {

Json Describe(const PictureShape& shape) {
    // Starts as an array because a default Json is null, which is what a shape without vertices
    // would then show. A vertex at (1, 2) becomes the pair [1.0, 2.0].
    Json vertices = Json::array();
    for (const Vec2 vertex : shape.vertices) vertices.push_back({vertex.x, vertex.y});
    return {{"color", {shape.color.r, shape.color.g, shape.color.b, shape.color.a}},
            {"depth", shape.depth},
            {"vertices", std::move(vertices)},
            {"triangles", shape.triangles}};
}

}  // namespace

std::string DescribePicture(const VectorPicture& picture) {
    Json layers = Json::array();
    for (const PictureLayer& layer : picture.layers) {
        Json shapes = Json::array();
        for (const PictureShape& shape : layer.shapes) shapes.push_back(Describe(shape));
        layers.push_back({{"name", layer.name}, {"shapes", std::move(shapes)}});
    }
    const Rect& canvas = picture.canvas;
    const Json description{
        {"canvas", {{"x", canvas.x}, {"y", canvas.y}, {"width", canvas.width}, {"height", canvas.height}}},
        {"layers", std::move(layers)}};
    // An indent of -1 keeps it all on one line. Bytes that are not UTF-8 are replaced, where the
    // default would throw.
    return description.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Tessarune::Pack
