/*
 * Paints the drawing with librsvg and lays the picture's triangles over the same pixel grid,
 * counting where the two disagree. Compare first paints, then writes each region's index into a
 * grid with one cell a pixel, judging overlaps and colours as it goes. The search for missing
 * pixels comes last because it reads the finished grid. Canvas coordinates have y up while pixel
 * rows run down, so ForEachPixel flips y, and with it the turn of each triangle.
 */
#include "pack/Comparison.h"

#include <librsvg/rsvg.h>

#include <utility>

#include "engine/base/Owned.h"
#include "engine/image/Image.h"

namespace Tessarune::Pack {
namespace {

// At this size half a hairline is over a pixel, so no pixel of a region is blended with its neighbour.
constexpr float kPixelsPerUnit = 200;
// A hairline's half, and room for a sharp corner.
constexpr int kEdgePixels = 4;
constexpr int kRoundingError = 2;
constexpr int kNoRegion = -1;

Image Paint(std::string_view svg, Vec2 size) {
    Image image(RoundToInt(size.x), RoundToInt(size.y), kWhite);
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), nullptr));
    // Cairo draws straight into the image's own memory, so the surface has to be flushed before
    // the pixels are read.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
        &image.pixels.front().r, CAIRO_FORMAT_ARGB32, image.width, image.height, image.width * 4));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    rsvg_handle_render_document(handle.get(), context.get(), &viewport, nullptr);
    cairo_surface_flush(surface.get());
    // Cairo's pixels lie in memory as blue, green, red, alpha on a little-endian machine, so red
    // and blue change places.
    for (Color32& pixel : image.pixels) std::swap(pixel.r, pixel.b);
    return image;
}

// Twice the signed area, positive for an anticlockwise turn where y points up: (0,0), (0,1), (1,0)
// gives -1, which is clockwise.
double Turn(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

bool IsAlike(Color32 a, Color32 b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= kRoundingError;
}

bool IsWellInsideAColor(const Image& image, int column, int row) {
    const Color32 color = image.At(column, row);
    // Ink has no region, so black is never missing.
    if (IsAlike(color, kBlack)) return false;
    for (int y = row - kEdgePixels; y <= row + kEdgePixels; ++y) {
        for (int x = column - kEdgePixels; x <= column + kEdgePixels; ++x) {
            if (x < 0 || y < 0 || x >= image.width || y >= image.height || image.At(x, y) != color) return false;
        }
    }
    return true;
}

/// Calls `visit` with the column and row of each pixel whose centre is in the triangle.
void ForEachPixel(const Rect& canvas, glm::dvec2 a, glm::dvec2 b, glm::dvec2 c, auto visit) {
    const auto toPixels = [&](glm::dvec2 p) {
        return glm::dvec2(p.x - canvas.x, canvas.max().y - p.y) * double{kPixelsPerUnit};
    };
    a = toPixels(a), b = toPixels(b), c = toPixels(c);
    const glm::ivec2 low = glm::min(a, glm::min(b, c));
    const glm::ivec2 high = glm::max(a, glm::max(b, c));
    for (int row = low.y; row <= high.y; ++row) {
        for (int column = low.x; column <= high.x; ++column) {
            const glm::dvec2 p(column + 0.5, row + 0.5);
            // Flipping y made clockwise triangles turn positive, so one wound the other way visits
            // no pixel. A centre on an edge shared by two triangles is visited for both.
            if (Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0) visit(column, row);
        }
    }
}

}  // namespace

Comparison Compare(const VectorPicture& picture, std::string_view svg) {
    const Image painted = Paint(svg, picture.canvas.size() * kPixelsPerUnit);
    std::vector<std::vector<int>> regions(painted.height, std::vector<int>(painted.width, kNoRegion));
    Comparison result;

    for (int region = 0; region < std::ssize(picture.layers); ++region) {
        const PictureShape& shape = picture.layers[region].shapes.at(0);
        for (std::size_t first = 0; first < shape.triangles.size(); first += 3) {
            const auto corner = [&](int index) { return shape.vertices.at(shape.triangles.at(first + index)); };
            result.badTriangles += Turn(corner(0), corner(1), corner(2)) >= 0;
            ForEachPixel(picture.canvas, corner(0), corner(1), corner(2), [&](int column, int row) {
                // A pixel visited twice for one region, as on a shared edge, counts neither as
                // covered again nor as overlapping.
                const int before = std::exchange(regions.at(row).at(column), region);
                result.coveredPixels += before == kNoRegion;
                result.overlappingPixels += before != kNoRegion && before != region;
                result.wrongPixels += !IsAlike(painted.At(column, row), shape.color);
            });
        }
    }
    for (int row = 0; row < painted.height; ++row) {
        for (int column = 0; column < painted.width; ++column) {
            result.missingPixels += regions[row][column] == kNoRegion && IsWellInsideAColor(painted, column, row);
        }
    }
    return result;
}

}  // namespace Tessarune::Pack
