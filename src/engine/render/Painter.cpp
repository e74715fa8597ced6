/*
 * Turns boxes and text into quads in target pixels and hands them to a QuadBatch, under the
 * transform, tint and clips in `state`. Begin must come first in a frame, since it resets the
 * state and creates the batch that drawing uses. Plain boxes sample the glyph atlas's solid patch
 * and so can share its texture with text. Along the way the painter remembers the largest opaque
 * band at an edge of the target.
 */
#include "engine/render/Painter.h"

#include "engine/render/GlyphAtlas.h"
#include "engine/render/QuadBatch.h"

namespace Tessarune {
namespace {

// Lower left, lower right, upper left, upper right. Box colours use the same order, and corners 0
// and 3 are opposite.
constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};

/// A size in pixels that stands for "no edge here".
constexpr float kEndless = 1e5f;
/// The fade of a sharp edge, in pixels: the shader's S-curve is then as steep as true pixel coverage.
constexpr float kEdgeSoftness = 1.5f;
/// A flat box of this many pixels is worth a draw call of its own with the cheap program.
constexpr float kLargeArea = 60'000;
constexpr float kSmallestText = 2;

Vec4 Premultiplied(Color color) {
    const float alpha = Clamp01(color.a);
    return {color.r * alpha, color.g * alpha, color.b * alpha, alpha};
}

// Axis lengths, so a rotation does not change the scale and a mirrored axis still counts as
// positive.
Vec2 ScaleOf(const Affine& transform) {
    return {glm::length(transform.xAxis), glm::length(transform.yAxis)};
}

// Mirrored axes pass too, which is why DrawText tests their signs itself.
bool IsUpright(const Affine& transform) {
    return transform.xAxis.y == 0 && transform.yAxis.x == 0;
}

// Halves round up, so rectangles that share an edge still share it afterwards: 2.5 becomes 3 for
// both.
Rect Snapped(const Rect& rect) {
    return Rect::FromCorners(glm::floor(rect.min() + 0.5f), glm::floor(rect.max() + 0.5f));
}

/// A vertex without any shape of its own, under the state's rounded clip.
QuadBatch::Vertex BlankVertex(const Painter::State& state) {
    const bool isClipped = state.roundClipRadius > 0;
    return {
        .uv = GlyphAtlas::SolidUv(),
        .local = {0, 0},
        .shape = {kEndless, kEndless, 0, 1},
        .clip = isClipped ? Vec4(state.roundClip.center(), state.roundClip.size() / 2.0f) : Vec4(0, 0, Vec2(kEndless)),
        .ring = 2 * kEndless,
        .clipRadius = state.roundClipRadius};
}

}  // namespace

struct Painter::Batch {
    QuadBatch quads;
    GlyphAtlas atlas;

    const GlyphAtlas::Entry* FindGlyph(FontFace face, std::uint32_t glyph, float size, int phase) {
        if (const auto* entry = atlas.Find(face, glyph, size, phase)) return entry;
        // Pending quads still point into the atlas, so they must be drawn before Clear lets new
        // glyphs take their places. The second Find can still give null, for a glyph too large
        // even for an empty atlas.
        quads.Flush();
        atlas.Clear();
        return atlas.Find(face, glyph, size, phase);
    }
};

Painter::Painter() = default;

// Defined here, where Batch is complete, because destroying the owned batch needs its full type.
Painter::~Painter() = default;

void Painter::Begin(int width, int height) {
    state = {.scissor = Rect::FromCorners({0, 0}, Vec2(width, height))};
    _targetSize = Vec2(width, height);
    _opaqueBand = {};
    // Made for the first frame rather than with the renderer, so that the game's clock starts sooner.
    if (!_batch) _batch = std::make_unique<Batch>();
    _batch->quads.Begin(_targetSize);
}

void Painter::Flush() {
    // Before the first Begin there is no batch, and nothing to draw.
    if (_batch) _batch->quads.Flush();
}

void Painter::NoteOpaque(const Rect& pixels) {
    // Whole pixels only, and only what the scissor lets through.
    const Rect scissor = Rect::FromCorners(glm::ceil(state.scissor.min()), glm::floor(state.scissor.max()));
    const Rect covered = pixels.Intersection(scissor);
    // A band counts only if it spans the full width and, by the next test, touches the lower or
    // upper edge. What it leaves uncovered is then a single rectangle. On a target 200 high, 150
    // to 200 counts and 50 to 150 does not.
    if (covered.IsEmpty() || covered.x > 0 || covered.max().x < _targetSize.x) return;
    if (covered.y > 0 && covered.max().y < _targetSize.y) return;
    const Rect band = covered.Intersection(Rect::FromCorners({0, 0}, _targetSize));
    // Keeps the larger of the two; bands are not joined.
    if (band.width * band.height > _opaqueBand.width * _opaqueBand.height) _opaqueBand = band;
}

void Painter::Clip(const Rect& rect, float radius) {
    const Rect pixels = state.transform.Apply(rect);
    // The scissor can only shrink. A rounded clip gets one more pixel on each side, so that the
    // scissor does not cut off its soft edge.
    state.scissor = state.scissor.Intersection(Snapped(radius > 0 ? pixels.Grown(1) : pixels));
    if (radius <= 0) return;
    // There is one rounded clip at a time: a later one replaces it, while a square one leaves it
    // in force.
    state.roundClip = pixels;
    // Capped at half the shorter side: a radius of 20 at scale 2 is 40 pixels, but becomes 30 in a
    // clip 60 pixels wide.
    state.roundClipRadius = std::min({radius * ScaleOf(state.transform).y, pixels.width / 2, pixels.height / 2});
}

void Painter::DrawBox(const Box& box) {
    const Vec2 scale = ScaleOf(state.transform);
    // Radius, ring and softness are single numbers, so under uneven scaling they follow the
    // smaller scale. Returning when it is 0 also keeps the divisions below valid.
    const float unit = std::min(scale.x, scale.y);
    const bool isClear = std::all_of(box.colors.begin(), box.colors.end(), [](Color color) { return color.a <= 0; });
    if (isClear || state.tint.a <= 0 || box.rect.IsEmpty() || unit <= 0) return;

    // A square box goes to whole pixels instead of being antialiased, so that two of them meet without a seam.
    const Vec2 halfSize = box.rect.size() * scale / 2.0f;
    // Boxes thinner than a pixel are left out, since snapping could make them vanish: 3.0 to 3.4
    // would become 3 to 3.
    const bool isSquare = box.radius <= 0 && box.ring <= 0 && box.softness <= 0 && IsUpright(state.transform) &&
                          std::min(halfSize.x, halfSize.y) >= 0.5f;
    const float softness = std::max(box.softness * unit, kEdgeSoftness);
    // Half of the fade lies outside the edge, so the quad grows by that much, converted to the
    // box's units: 1.5 pixels at scale 2 gives 0.375.
    Rect drawn = isSquare ? box.rect : box.rect.Grown(softness / 2 / unit);
    // Shrinks the quad alone. Shape, colours and uv are still measured from box.rect, so a crop
    // cuts the box and does not squeeze it.
    if (box.crop) drawn = drawn.Intersection(*box.crop);
    if (!state.transform.Apply(drawn).Overlaps(state.scissor)) return;

    QuadBatch::Vertex common = BlankVertex(state);
    if (!isSquare) common.shape = {halfSize, std::min({box.radius * unit, halfSize.x, halfSize.y}), 1 / softness};
    if (box.ring > 0) common.ring = box.ring * unit;

    std::array<Vec4, 4> colors;
    for (std::size_t i = 0; i < colors.size(); ++i) colors[i] = Premultiplied(box.colors[i] * state.tint);

    QuadBatch::Quad quad{common, common, common, common};
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 point = drawn.min() + drawn.size() * kCorners[i];
        // Goes outside 0 to 1 in the grown margin: -0.01 for a box 75 pixels wide with 0.75 added.
        // Colours use the clamped share, while uv uses this one so that the picture keeps its
        // scale.
        const Vec2 share = (point - box.rect.min()) / box.rect.size();
        const Vec2 inside = glm::clamp(share, 0.0f, 1.0f);
        quad[i].position = state.transform.Apply(point);
        if (isSquare) quad[i].position = glm::floor(quad[i].position + 0.5f);
        quad[i].color =
            glm::mix(glm::mix(colors[0], colors[1], inside.x), glm::mix(colors[2], colors[3], inside.x), inside.y);
        if (!isSquare) quad[i].local = (point - box.rect.center()) * scale;
        // Flips v, because textures have their top row at v = 0: a v of 0.25 from the bottom
        // becomes 0.75.
        if (box.texture) quad[i].uv = Vec2(0, 1) + Vec2(1, -1) * (box.uv.min() + box.uv.size() * share);
    }

    const bool isOpaque = std::all_of(colors.begin(), colors.end(), [](Vec4 color) { return color.a >= 1; });
    if (isSquare && isOpaque && !box.texture && state.roundClipRadius <= 0) {
        // Taking the minimum and maximum of opposite corners also works under a mirrored
        // transform.
        NoteOpaque(Rect::FromCorners(glm::min(quad[0].position, quad[3].position),
                                     glm::max(quad[0].position, quad[3].position)));
    }

    if (box.texture) {
        _batch->quads.Add(quad, QuadBatch::Kind::Image, box.texture->Upload(), state.scissor);
    } else if (isSquare && state.roundClipRadius <= 0 && 4 * halfSize.x * halfSize.y > kLargeArea) {
        // The product is the box's area: 300 by 200 pixels is exactly the limit and still takes
        // the atlas path, 300 by 201 does not.
        _batch->quads.Add(quad, QuadBatch::Kind::Plain, 0, state.scissor);
    } else {
        _batch->quads.Add(quad, QuadBatch::Kind::Atlas, _batch->atlas.texture(), state.scissor);
    }
}

void Painter::DrawText(const TextLayout& layout, Vec2 origin, float fontSize, Color color, std::optional<Rect> crop) {
    const Affine& transform = state.transform;
    const Vec2 pixelSize = ScaleOf(transform) * fontSize;
    // Uses the larger scale, so that uneven scaling does not blur the longer direction.
    const float rasterSize = GlyphAtlas::RasterSize(std::max(pixelSize.x, pixelSize.y));
    const Rect block =
        Rect::FromCorners(origin - Vec2(0, layout.size.y * fontSize), origin + Vec2(layout.size.x * fontSize, 0));
    // The crop becomes part of this text's scissor, so glyphs are cut at whole pixels without
    // changing their quads.
    const Rect scissor = crop ? state.scissor.Intersection(Snapped(transform.Apply(*crop))) : state.scissor;
    if (color.a * state.tint.a <= 0 || rasterSize < kSmallestText) return;
    // The block is grown by half the font size, so that text whose glyphs reach beyond it is not
    // dropped too early.
    if (!transform.Apply(block.Grown(fontSize / 2)).Overlaps(scissor)) return;

    // Upright text of a size that the atlas has is copied pixel for pixel; any other is filtered.
    const bool isExact = IsUpright(transform) && transform.xAxis.x > 0 && transform.yAxis.y > 0 &&
                         std::abs(pixelSize.x - rasterSize) <= 0.25f && std::abs(pixelSize.y - rasterSize) <= 0.25f;
    // Glyph bounds are in pixels of the raster size. Exact text uses them as they are; other text
    // scales them back to the font size before the transform.
    Affine place = isExact ? Affine{} : transform * Affine::From({0, 0}, Vec2(fontSize / rasterSize));

    QuadBatch::Vertex common = BlankVertex(state);
    common.color = Premultiplied(color * state.tint);
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        place.origin = transform.Apply(origin + glyph.position * fontSize);
        int phase = 0;
        if (isExact) {
            // Rounds to quarter pixels before splitting, so a carry reaches the whole part: 10.3
            // becomes 10.25, pixel 10 with phase 1, and 10.9 becomes 11 with phase 0.
            const float x = std::round(place.origin.x * GlyphAtlas::kPhases) / GlyphAtlas::kPhases;
            phase = static_cast<int>(glm::fract(x) * GlyphAtlas::kPhases);
            place.origin = {std::floor(x), std::round(place.origin.y)};
        }
        const GlyphAtlas::Entry* entry = _batch->FindGlyph(layout.face, glyph.id, rasterSize, phase);
        // Null means that the glyph does not fit even in an emptied atlas; empty bounds belong to
        // glyphs without ink. The rest of the text is still drawn.
        if (!entry || entry->bounds.IsEmpty()) continue;

        QuadBatch::Quad quad{common, common, common, common};
        for (std::size_t i = 0; i < quad.size(); ++i) {
            quad[i].position = place.Apply(entry->bounds.min() + entry->bounds.size() * kCorners[i]);
            quad[i].uv = entry->uv.min() + entry->uv.size() * kCorners[i];
        }
        _batch->quads.Add(quad, QuadBatch::Kind::Atlas, _batch->atlas.texture(), scissor);
    }
}

}  // namespace Tessarune
