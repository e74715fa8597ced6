/*
 * Draws a picture as a small opaque square with Cairo and encodes such an image as a PNG with
 * libspng. Each drawing step goes through one transform from picture units, with y upwards, to
 * pixels, with y downwards. The layers are painted bottom first onto one surface, with the regions
 * in white between the raster back and the raster front. Edges of the white regions get few
 * shades, which helps the encoder to fit the colours into a palette; when they do not fit, it
 * writes three bytes a pixel.
 */
#include "pack/Thumbnail.h"

#include <cairo.h>
#include <spng.h>

#include <cstdlib>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/Owned.h"
#include "engine/picture/Framing.h"

namespace Tessarune::Pack {
namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

// Sixteen shades along an edge look as smooth as 256 and halve the file.
constexpr int kCoverageStep = 17;
constexpr int kBestCompression = 9;

/// Where Cairo keeps a row. A pixel is a word of premultiplied alpha, red, green and blue, or one byte of coverage.
template <class Pixel>
Pixel* RowOf(const Surface& surface, int row) {
    // The stride is in bytes and may exceed the width, as Cairo pads rows, so it is added before
    // the cast to Pixel.
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface.get());
    return reinterpret_cast<Pixel*>(cairo_image_surface_get_data(surface.get()) + row * stride);
}

// Maps the view's top left corner to pixel (0, 0) and flips y. For a view from -500 to 500 both
// ways the scale is 0.512, so (-500, 500) lands on (0, 0) and (500, -500) on (512, 512). The
// translation comes after the scale and is thus in picture units.
Context ContextShowing(const Surface& surface, const Rect& view) {
    Context context(cairo_create(surface.get()));
    cairo_scale(context.get(), kThumbnailSide / view.width, -kThumbnailSide / view.height);
    cairo_translate(context.get(), -view.x, -view.max().y);
    return context;
}

void SetColor(cairo_t* context, Color color) {
    cairo_set_source_rgba(context, color.r, color.g, color.b, color.a);
}

/// A shape's triangles are filled as one path, so no seam shows between them.
void FillShapes(cairo_t* context, const VectorPicture& picture, bool inOwnColors) {
    for (const PictureLayer& layer : picture.layers) {
        for (const PictureShape& shape : layer.shapes) {
            // Every third corner starts a new triangle; cairo_fill closes the open ones and clears
            // the path for the next shape.
            for (std::size_t corner = 0; corner < shape.triangles.size(); ++corner) {
                const Vec2 vertex = shape.vertices[shape.triangles[corner]];
                (corner % 3 == 0 ? cairo_move_to : cairo_line_to)(context, vertex.x, vertex.y);
            }
            SetColor(context, inOwnColors ? shape.color : kWhite);
            cairo_fill(context);
        }
    }
}

void PaintImage(cairo_t* context, const Image& image, const Rect& place) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const Color32 pixel = image.At(column, row);
            // Premultiplies, as ARGB32 demands: a channel of 200 at alpha 128 becomes 100, and 255
            // gives the alpha itself.
            const auto veiled = [&](std::uint32_t channel) { return channel * pixel.a / 255; };
            RowOf<std::uint32_t>(surface, row)[column] =
                veiled(255) << 24 | veiled(pixel.r) << 16 | veiled(pixel.g) << 8 | veiled(pixel.b);
        }
    }
    // Cairo must be told of pixels that were written behind its back.
    cairo_surface_mark_dirty(surface.get());

    cairo_save(context);
    // Puts row 0 at the top of `place`; the negative scale below undoes the context's flip, so
    // that rows run downwards.
    cairo_translate(context, place.x, place.max().y);
    cairo_scale(context, place.width / static_cast<float>(image.width),
                -place.height / static_cast<float>(image.height));
    cairo_set_source_surface(context, surface.get(), 0, 0);
    // Without padding, smoothing would blend the image's border with transparency.
    cairo_pattern_set_extend(cairo_get_source(context), CAIRO_EXTEND_PAD);
    cairo_paint(context);
    cairo_restore(context);
}

void PaintWhiteRegions(cairo_t* context, const VectorPicture& picture, const Rect& view) {
    const Surface coverage(cairo_image_surface_create(CAIRO_FORMAT_A8, kThumbnailSide, kThumbnailSide));
    const Context coverageContext = ContextShowing(coverage, view);
    // Regions never overlap, so their shares of a pixel add up.
    cairo_set_operator(coverageContext.get(), CAIRO_OPERATOR_ADD);
    // Only alpha reaches an A8 surface, so the shapes' own colours do not matter.
    FillShapes(coverageContext.get(), picture, false);
    cairo_surface_flush(coverage.get());
    for (int row = 0; row < kThumbnailSide; ++row) {
        for (std::uint8_t& share : std::span(RowOf<std::uint8_t>(coverage, row), kThumbnailSide)) {
            // Rounds to the nearest multiple of 17: 100 becomes 102, while 0 and 255 stay exact,
            // so the insides of regions remain solid.
            share = static_cast<std::uint8_t>((share + kCoverageStep / 2) / kCoverageStep * kCoverageStep);
        }
    }
    cairo_surface_mark_dirty(coverage.get());

    cairo_save(context);
    // The mask is already in pixels; the view's transform would scale and flip it a second time.
    cairo_identity_matrix(context);
    SetColor(context, kWhite);
    cairo_mask_surface(context, coverage.get(), 0, 0);
    cairo_restore(context);
}

/// One palette index a pixel, or nothing when the image has more colours than a palette holds.
std::optional<std::vector<std::uint8_t>> IndexColors(const Image& image, spng_plte& palette) {
    std::unordered_map<int, std::uint8_t> indexOf;
    std::vector<std::uint8_t> indices;
    for (const Color32 pixel : image.pixels) {
        // The next free index is offered before it is known to fit. For a 257th colour it would
        // wrap to 0, but the next line returns before anything uses it.
        const auto [entry, isNew] = indexOf.try_emplace(pixel.r << 16 | pixel.g << 8 | pixel.b, palette.n_entries);
        if (isNew && palette.n_entries == std::size(palette.entries)) return std::nullopt;
        if (isNew) palette.entries[palette.n_entries++] = {pixel.r, pixel.g, pixel.b};
        indices.push_back(entry->second);
    }
    return indices;
}

}  // namespace

Image DrawThumbnail(const VectorPicture& picture, const Dressing& dressing, float offset) {
    const Rect& canvas = picture.canvas;
    offset = ClampFrameOffset({canvas.width, canvas.height}, offset);
    // The canvas is taken to be centred on the origin. One of 1000 by 1500 with a clamped offset
    // of 200 gives a view of side 1000 around (0, 200), so y runs from -300 to 700.
    const Vec2 center = canvas.width < canvas.height ? Vec2(0, offset) : Vec2(offset, 0);
    const Rect view = Rect::FromCenter(center, Vec2(std::min(canvas.width, canvas.height)));

    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kThumbnailSide, kThumbnailSide));
    const Context context = ContextShowing(surface, view);
    // Full alpha, or the surface's initial black would show through.
    SetColor(context.get(), Color(dressing.backColor).WithAlpha(1));
    cairo_paint(context.get());
    if (dressing.back) FillShapes(context.get(), *dressing.back, true);
    // Placed by the whole canvas and not the view, so the image is cropped just as the regions
    // are.
    if (dressing.rasterBack) PaintImage(context.get(), *dressing.rasterBack, canvas);
    PaintWhiteRegions(context.get(), picture, view);
    if (dressing.rasterFront) PaintImage(context.get(), *dressing.rasterFront, canvas);
    cairo_surface_flush(surface.get());

    Image image(kThumbnailSide, kThumbnailSide);
    for (int row = 0; row < kThumbnailSide; ++row) {
        for (int column = 0; column < kThumbnailSide; ++column) {
            const std::uint32_t pixel = RowOf<std::uint32_t>(surface, row)[column];
            // RGB24 pixels are native words, so shifts find the channels whatever the byte order.
            const auto channel = [&](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
            image.At(column, row) = {channel(16), channel(8), channel(0)};
        }
    }
    return image;
}

std::string EncodeThumbnail(const Image& image) {
    spng_plte palette{};
    auto indices = IndexColors(image, palette);
    spng_ihdr header{
        .width = static_cast<std::uint32_t>(image.width),
        .height = static_cast<std::uint32_t>(image.height),
        .bit_depth = 8,
        .color_type = static_cast<std::uint8_t>(indices ? SPNG_COLOR_TYPE_INDEXED : SPNG_COLOR_TYPE_TRUECOLOR)};

    const Owned<spng_ctx, spng_ctx_free> encoder(spng_ctx_new(SPNG_CTX_ENCODER));
    spng_set_option(encoder.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(encoder.get(), SPNG_IMG_COMPRESSION_LEVEL, kBestCompression);
    spng_set_option(encoder.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    spng_set_ihdr(encoder.get(), &header);

    std::vector<std::uint8_t> samples;
    if (indices) {
        spng_set_plte(encoder.get(), &palette);
        samples = std::move(*indices);
    } else {
        for (const Color32 pixel : image.pixels) samples.insert(samples.end(), {pixel.r, pixel.g, pixel.b});
    }
    // SPNG_FMT_PNG means that the samples are laid out as the header says: one index a pixel with
    // a palette, otherwise three bytes. Finalizing writes the closing chunk.
    int error = spng_encode_image(encoder.get(), samples.data(), samples.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    if (error != 0) throw std::runtime_error(std::string("Cannot encode a thumbnail: ") + spng_strerror(error));

    std::size_t size = 0;
    // The buffer now belongs to the caller and came from malloc, hence std::free. The string
    // copies it by size, since PNG data contains zero bytes.
    const Owned<void, std::free> bytes(spng_get_png_buffer(encoder.get(), &size, &error));
    return {static_cast<const char*>(bytes.get()), size};
}

}  // namespace Tessarune::Pack
