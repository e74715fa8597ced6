/*
 * Describes the shader that draws a fill and picks its variant from the material's present values.
 * FillShader hands out one shared description with ChoosePass as its hook, so writing material
 * properties is enough to change variant, visibility and opacity.
 */
#include "coloring/fills/FillShader.h"

namespace Tessarune::Coloring {
namespace {

/// The bits of VARIANT in fill.glsl.
enum Variant { kSolid = 0, kGradient = 1, kTexture = 2, kSpreading = 4 };

ShaderPass ChoosePass(const Material& material) {
    using namespace FillProperty;
    const float amount = material.GetFloat(DissolveAmount);
    const Vec4 first = material.GetVector(FirstGradientColor);
    const Vec4 second = material.GetVector(SecondGradientColor);
    // A fill whose texture is gone falls back on its plain colours.
    const bool isTexture = material.GetFloat(IsTexture) == 1 && material.texture();
    const bool isSpreading = amount < 1;

    // Equal colours count as solid only once the fill is whole; while spreading they take the
    // gradient variant, giving 1 | 4 = 5. A spreading texture gives 2 | 4 = 6.
    const int look = isTexture ? kTexture : first == second && !isSpreading ? kSolid : kGradient;
    return {.variant = look | (isSpreading ? kSpreading : 0),
            .isVisible = amount > 0,
            .isOpaque = !isSpreading,
            .usesTexture = isTexture};
}

}  // namespace

const Shader& FillShader() {
    // The defaults describe a whole white fill, with -1 to 1 as the widest range that u - v can
    // have in the unit square.
    static const Shader shader{.file = "fill.glsl",
                               .properties = {{"_GradientColor1", 4, {1, 1, 1, 1}},
                                              {"_GradientColor2", 4, {1, 1, 1, 1}},
                                              {"_RegionShape", 4, {0, 0, -1, 1}},
                                              {"_TapPosition", 2},
                                              {"_DissolveAmount", 1, {1, 0, 0, 0}},
                                              {"_TextureScale", 1, {1, 0, 0, 0}}},
                               .choosePass = ChoosePass};
    return shader;
}

}  // namespace Tessarune::Coloring
