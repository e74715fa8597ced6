#pragma once

#include <array>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/text/TextLayout.h"

namespace Tessarune {

/// A rectangle with round corners, drawn from its distance field, so it is smooth at any size.
struct Box {
    Rect rect;
    float radius = 0;
    /// Above zero, only a ring of this thickness inside the edge is drawn.
    float ring = 0;
    /// The edge fades over this distance, half inside and half outside.
    float softness = 0;
    /// Lower left, lower right, upper left, upper right.
    std::array<Color, 4> colors;
    Texture* texture = nullptr;
    /// The part of the texture to show, from its lower left corner.
    Rect uv{0, 0, 1, 1};
    /// Only what lies in here is drawn.
    std::optional<Rect> crop;

    Box(Rect bounds, Color color, float cornerRadius = 0)
        : rect(bounds), radius(cornerRadius), colors{color, color, color, color} {}
};

/// Draws boxes and text in the order given, in as few calls as it can. The renderer hands it to whatever paints.
class Painter {
public:
    /// Save a copy, change it, and put the copy back afterwards.
    struct State {
        /// From local units to the target's pixels.
        Affine transform;
        Color tint = kWhite;
        /// Target pixels.
        Rect scissor;
        Rect roundClip;
        float roundClipRadius = 0;
    } state;

    Painter();
    ~Painter();

    /// Starts on the bound target, which has this size.
    void Begin(int width, int height);
    void Flush();

    void DrawBox(const Box& box);

    /// `origin` is the upper left corner of the text's block.
    void DrawText(const TextLayout& layout, Vec2 origin, float fontSize, Color color, std::optional<Rect> crop = {});

    /// Narrows the state to a local rectangle. Rectangles add up; of rounded ones the last holds.
    void Clip(const Rect& rect, float radius = 0);

    /// Of the whole rows of target pixels that an opaque box has covered across the target's width since Begin, the
    /// largest band that reaches the target's lower or upper edge, or an empty rectangle. Since nothing shows through
    /// an opaque box, these pixels would look the same whatever was beneath them.
    Rect opaqueBand() const { return _opaqueBand; }

private:
    struct Batch;
    std::unique_ptr<Batch> _batch;
    Vec2 _targetSize{0, 0};
    Rect _opaqueBand;

    void NoteOpaque(const Rect& pixels);
};

}  // namespace Tessarune
