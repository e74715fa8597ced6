/*
 * Turns a picture into compact bytes and back. Writer and Reader mirror each other call by call,
 * so WriteShape and ReadShape, and likewise EncodePicture and ReadPicture, must keep the same
 * order of fields. DecodePicture checks the magic word and the checksum before it parses; after
 * that, whatever breaks a rule throws Damaged, which ends there as an empty result.
 */
#include "engine/picture/PictureFile.h"

#include <bit>

#include "engine/base/Digest.h"

namespace Tessarune {
namespace {

constexpr std::string_view kMagic = "TESSPIC";
constexpr std::uint32_t kVersion = 1;
// In hex digits, so 64 bits of the hash are kept.
constexpr std::size_t kChecksumSize = 16;

// A number takes seven bits a byte, lowest first; the top bit says that more follow.
constexpr int kBitsPerByte = 7;
constexpr std::uint32_t kMoreFollows = 1 << kBitsPerByte;

// The fewest bytes that one item can take, which bounds what a count may claim.
constexpr std::size_t kSmallestShape = 7;
// The two extra bytes are the length of the name and the count of shapes. A shape's seven are four
// for the colour and one each for depth, vertex count and triangle count.
constexpr std::size_t kSmallestLayer = 2 + kSmallestShape;
constexpr std::size_t kSmallestVertex = 2;
constexpr std::size_t kSmallestTriangle = 3;

struct Damaged {};

std::string Checksum(std::string_view bytes) {
    return Sha256Hex(bytes).substr(0, kChecksumSize);
}

class Writer {
public:
    void Number(std::size_t value) {
        // 300 becomes AC 02: its low seven bits, 44, with the top bit set, then 300 >> 7 = 2. The
        // cast drops the higher bits.
        for (; value >= kMoreFollows; value >>= kBitsPerByte) bytes += static_cast<char>(value | kMoreFollows);
        bytes += static_cast<char>(value);
    }

    /// Neighbouring values are close, so the step between them is short. Its sign goes into the lowest bit.
    void Step(std::int32_t& previous, std::int32_t value) {
        // Unsigned, so that a step too large for a signed integer wraps; the reader's addition
        // wraps back.
        const std::uint32_t step = static_cast<std::uint32_t>(value) - static_cast<std::uint32_t>(previous);
        // Steps of 0, -1, 1 and -2 become 0, 1, 2 and 3, so small steps either way take one byte.
        // A plain negative number would take five.
        Number((step << 1) ^ (0 - (step >> 31)));
        previous = value;
    }

    void Real(float value) { Number(std::bit_cast<std::uint32_t>(value)); }

    void Text(std::string_view text) {
        Number(text.size());
        bytes += text;
    }

    std::string bytes{kMagic};
};

class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    std::uint8_t Byte() {
        if (_rest.empty()) throw Damaged();
        const char byte = _rest.front();
        _rest.remove_prefix(1);
        return static_cast<std::uint8_t>(byte);
    }

    std::uint32_t Number() {
        std::uint32_t value = 0;
        // Shifts of 0 to 28 allow five bytes, enough for 32 bits. A fifth byte that still
        // announces another is damage.
        for (int shift = 0; shift < 32; shift += kBitsPerByte) {
            const std::uint32_t byte = Byte();
            value |= (byte % kMoreFollows) << shift;
            if (byte < kMoreFollows) return value;
        }
        throw Damaged();
    }

    std::int32_t Step(std::int32_t& previous) {
        const std::uint32_t code = Number();
        previous = static_cast<std::int32_t>(static_cast<std::uint32_t>(previous) + ((code >> 1) ^ (0 - (code & 1))));
        return previous;
    }

    float Real() {
        const auto value = std::bit_cast<float>(Number());
        if (!std::isfinite(value)) throw Damaged();
        return value;
    }

    // Call this before making room for the items: a count that the remaining bytes could not hold
    // is refused before it can cause a huge allocation. With 20 bytes left and items of at least
    // 7, a count of 3 fails.
    std::size_t Count(std::size_t smallestItem) {
        const std::size_t count = Number();
        if (count > _rest.size() / smallestItem) throw Damaged();
        return count;
    }

    std::string Text() {
        const std::size_t size = Count(1);
        std::string text(_rest.substr(0, size));
        _rest.remove_prefix(size);
        return text;
    }

    bool IsAtEnd() const { return _rest.empty(); }

private:
    std::string_view _rest;
};

void WriteShape(Writer& out, const PictureShape& shape) {
    for (const std::uint8_t channel : {shape.color.r, shape.color.g, shape.color.b, shape.color.a}) {
        out.bytes += static_cast<char>(channel);
    }
    out.Real(shape.depth);

    out.Number(shape.vertices.size());
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (const Vec2 vertex : shape.vertices) {
        // Steps run between rounded grid values, not between the original floats, so rounding
        // errors do not add up along the outline. A coordinate times 16384 must fit 32 bits, which
        // keeps it within 131072 units of the origin.
        out.Step(x, RoundToInt(vertex.x * kPictureGridStepsPerUnit));
        out.Step(y, RoundToInt(vertex.y * kPictureGridStepsPerUnit));
    }

    // The count is of triangles while the loop writes indices, so their number must be a multiple
    // of three or the reader loses its place.
    out.Number(shape.triangles.size() / 3);
    std::int32_t previous = 0;
    for (const std::uint32_t index : shape.triangles) out.Step(previous, static_cast<std::int32_t>(index));
}

PictureShape ReadShape(Reader& in) {
    PictureShape shape;
    // Braces evaluate their items from left to right, so the bytes are read in the order written.
    // Arguments in parentheses would not promise that.
    shape.color = {in.Byte(), in.Byte(), in.Byte(), in.Byte()};
    shape.depth = in.Real();

    shape.vertices.resize(in.Count(kSmallestVertex));
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (Vec2& vertex : shape.vertices) {
        vertex.x = static_cast<float>(in.Step(x)) / kPictureGridStepsPerUnit;
        vertex.y = static_cast<float>(in.Step(y)) / kPictureGridStepsPerUnit;
    }
    shape.bounds = BoundsOf(shape.vertices);

    shape.triangles.resize(in.Count(kSmallestTriangle) * 3);
    std::int32_t previous = 0;
    for (std::uint32_t& index : shape.triangles) {
        index = static_cast<std::uint32_t>(in.Step(previous));
        // A negative index has become a huge unsigned one by now, so this one test catches both
        // ends.
        if (index >= shape.vertices.size()) throw Damaged();
    }
    return shape;
}

VectorPicture ReadPicture(Reader& in) {
    // Comes first, because another version may lay out everything after it differently.
    if (in.Number() != kVersion) throw Damaged();
    VectorPicture picture;
    picture.name = in.Text();
    picture.canvas = {in.Real(), in.Real(), in.Real(), in.Real()};
    if (picture.canvas.IsEmpty()) throw Damaged();

    picture.layers.resize(in.Count(kSmallestLayer));
    for (PictureLayer& layer : picture.layers) {
        layer.name = in.Text();
        layer.shapes.resize(in.Count(kSmallestShape));
        if (layer.shapes.empty()) throw Damaged();
        for (PictureShape& shape : layer.shapes) shape = ReadShape(in);
    }
    // Bytes left over mean that the counts did not describe the content.
    if (!in.IsAtEnd()) throw Damaged();
    return picture;
}

}  // namespace

std::string EncodePicture(const VectorPicture& picture) {
    Writer out;
    out.Number(kVersion);
    out.Text(picture.name);
    const Rect& canvas = picture.canvas;
    for (const float value : {canvas.x, canvas.y, canvas.width, canvas.height}) out.Real(value);

    out.Number(picture.layers.size());
    for (const PictureLayer& layer : picture.layers) {
        out.Text(layer.name);
        out.Number(layer.shapes.size());
        for (const PictureShape& shape : layer.shapes) WriteShape(out, shape);
    }
    // The checksum covers the magic word too, with which the Writer's bytes begin.
    return out.bytes + Checksum(out.bytes);
}

std::optional<VectorPicture> DecodePicture(std::string_view bytes) {
    if (bytes.size() < kMagic.size() + kChecksumSize || !bytes.starts_with(kMagic)) return std::nullopt;
    // The size test above keeps this subtraction from wrapping round.
    const std::string_view checked = bytes.substr(0, bytes.size() - kChecksumSize);
    if (!bytes.ends_with(Checksum(checked))) return std::nullopt;

    try {
        Reader in(checked.substr(kMagic.size()));
        return ReadPicture(in);
    } catch (const Damaged&) {
        return std::nullopt;
    }
}

Rect BoundsOf(const std::vector<Vec2>& vertices) {
    if (vertices.empty()) return {};
    // Starting from a vertex rather than from zero keeps the origin out of the box unless the
    // shape reaches it.
    Vec2 low = vertices.front();
    Vec2 high = low;
    for (const Vec2 vertex : vertices) {
        low = glm::min(low, vertex);
        high = glm::max(high, vertex);
    }
    return Rect::FromCorners(low, high);
}

}  // namespace Tessarune
