/*
 * Reads and writes PNG data with libspng. Each call makes its own context, which is freed on
 * return, so calls share no state. The three readers start with ReadHeader, which sets the limits
 * and parses the header; Decode and IsWhole then carry on to the pixels with the same context.
 * Failed reading gives an empty result or false, while failed encoding throws.
 */
#include "engine/image/Png.h"

#include <spng.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace Tessarune::Png {
namespace {

using Context = std::unique_ptr<spng_ctx, decltype(&spng_ctx_free)>;

// 8 MiB, used both for a single chunk and for all the chunks that the context caches.
constexpr std::size_t kLargestChunks = 8 << 20;

// Called by spng with each piece of output; `output` is the string given to spng_set_png_stream.
// Any result but 0 would stop the encoding.
int Append(spng_ctx*, void* output, void* bytes, std::size_t count) {
    static_cast<std::string*>(output)->append(static_cast<const char*>(bytes), count);
    return 0;
}

// Drops alpha without blending, so a transparent pixel keeps its red, green and blue. Two pixels
// give six bytes, with no padding.
std::vector<std::uint8_t> WithoutAlpha(const Image& image) {
    std::vector<std::uint8_t> bytes(image.pixels.size() * 3);
    auto next = bytes.begin();
    for (const Color32 pixel : image.pixels) {
        *next++ = pixel.r;
        *next++ = pixel.g;
        *next++ = pixel.b;
    }
    return bytes;
}

/// Nothing when the bytes do not begin as a PNG with sides up to `largestSide`.
std::optional<spng_ihdr> ReadHeader(spng_ctx* context, std::string_view bytes, int largestSide) {
    const auto side = static_cast<std::uint32_t>(largestSide);
    // The limits come first because spng_get_ihdr checks the header against them. The buffer is
    // not copied, so `bytes` must outlive the use of the context.
    spng_set_image_limits(context, side, side);
    spng_set_chunk_limits(context, kLargestChunks, kLargestChunks);
    spng_ihdr header{};
    if (spng_set_png_buffer(context, bytes.data(), bytes.size()) != 0) return std::nullopt;
    if (spng_get_ihdr(context, &header) != 0) return std::nullopt;
    return header;
}

}  // namespace

std::optional<Size> ReadSize(std::string_view bytes) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    // The widest limit that still lets both sides fit the casts to int below.
    const std::optional<spng_ihdr> header = ReadHeader(context.get(), bytes, std::numeric_limits<std::int32_t>::max());
    if (!header) return std::nullopt;
    return Size{static_cast<int>(header->width), static_cast<int>(header->height)};
}

std::optional<Image> Decode(std::string_view bytes, int largestSide) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    const std::optional<spng_ihdr> header = ReadHeader(context.get(), bytes, largestSide);
    if (!header) return std::nullopt;

    // By now the sides are within `largestSide`: at the default 4096, that is at most 64 MiB of
    // four-byte pixels.
    Image image(static_cast<int>(header->width), static_cast<int>(header->height));
    const std::size_t size = image.pixels.size() * sizeof(Color32);
    // Every PNG colour type is converted to RGBA8, and the TRNS flag turns a transparency chunk
    // into alpha. If this fails, the partly filled image is dropped.
    if (spng_decode_image(context.get(), image.pixels.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS) != 0) {
        return std::nullopt;
    }
    return image;
}

bool IsWhole(std::string_view bytes, int largestSide) {
    const Context context(spng_ctx_new(0), spng_ctx_free);
    const std::optional<spng_ihdr> header = ReadHeader(context.get(), bytes, largestSide);
    if (!header) return false;

    // Interlaced rows come in the order of their passes, each as wide as the image.
    std::vector<Color32> row(header->width);
    // Progressive decoding only prepares here, hence no buffer. The format and the transparency
    // flag match Decode's.
    int status =
        spng_decode_image(context.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    while (status == 0) status = spng_decode_row(context.get(), row.data(), row.size() * sizeof(Color32));
    // The last row returns SPNG_EOI instead of 0, so three plain rows give 0, 0, SPNG_EOI. Any
    // other code means that the data broke off or is damaged.
    return status == SPNG_EOI;
}

std::string Encode(const Image& image, Channels channels) {
    std::string bytes;
    const Context context(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    // `bytes` is declared before the context and so outlives it.
    spng_set_png_stream(context.get(), Append, &bytes);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, 1);
    // Unfiltered rows keep runs of one colour as runs, which even the fastest compression level
    // shrinks well.
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);

    spng_ihdr header{};
    header.width = static_cast<std::uint32_t>(image.width);
    header.height = static_cast<std::uint32_t>(image.height);
    header.bit_depth = 8;
    header.color_type = channels == Channels::Rgb ? SPNG_COLOR_TYPE_TRUECOLOR : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    // Fields left at zero mean the standard compression and filter methods and no interlacing. An
    // image with a zero side is refused here, and so ends in the exception below.
    int error = spng_set_ihdr(context.get(), &header);

    // SPNG_FMT_PNG expects pixels laid out as the header says, so the choice of buffer must agree
    // with color_type: three bytes a pixel for Rgb, four otherwise.
    const auto encode = [&](const auto& pixels) {
        const std::size_t size = pixels.size() * sizeof(pixels[0]);
        return spng_encode_image(context.get(), pixels.data(), size, SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
    };
    if (error == 0) error = channels == Channels::Rgb ? encode(WithoutAlpha(image)) : encode(image.pixels);
    if (error != 0) throw std::runtime_error(std::string("Cannot encode a PNG: ") + spng_strerror(error));
    return bytes;
}

}  // namespace Tessarune::Png
