/*
 * Describes the cover shader to the renderer: its file, its properties with their defaults, and
 * the function that picks a pass from a material's current values. The description is built on the
 * first call, and each caller gets a reference to that one object.
 */
#include "preparation/view/CoverShader.h"

#include "coloring/ColoringConsts.h"
#include "coloring/fills/FillShader.h"

namespace Tessarune::Preparation {
namespace {

/// The bits of VARIANT in cover.glsl.
enum Variant { kHighlighted = 1, kDissolving = 2 };

// A dissolve amount of 0 is opaque, one between 0 and 1 is drawn but not opaque, and from 1 on
// nothing is drawn. Highlight 1 with dissolve 0.4 gives variant 1 | 2 = 3, visible and not opaque.
ShaderPass ChoosePass(const Material& material) {
    const float dissolved = material.GetFloat(Coloring::FillProperty::DissolveAmount);
    const bool isHighlighted = material.GetFloat(Coloring::FillProperty::Highlight) > 0;
    return {.variant = (isHighlighted ? kHighlighted : 0) | (dissolved > 0 ? kDissolving : 0),
            .isVisible = dissolved < 1,
            .isOpaque = dissolved <= 0};
}

}  // namespace

const Shader& CoverShader() {
    static const Shader shader{
        .file = "cover.glsl",
        .properties = {{"_Color", 4, Color(Coloring::ColoringConsts::LayerHighlightColor32).ToVector()},
                       {"_TapPosition", 2},
                       {"_DissolveAmount", 1},
                       {"_ReverseStep", 1},
                       {"_Highlight", 1},
                       {"_PatternScale", 1, {1, 0, 0, 0}},
                       {"_PatternAlpha", 1, {1, 0, 0, 0}}},
        .choosePass = ChoosePass};
    return shader;
}

}  // namespace Tessarune::Preparation
