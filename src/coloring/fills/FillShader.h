#pragma once

#include "engine/render/Material.h"

namespace Tessarune::Coloring {

/// The properties of a region's material. Its texture is the material's own.
namespace FillProperty {
/// In the mesh's uv space.
inline const PropertyId TapPosition = ShaderProperty("_TapPosition");
/// At 0 the fill is hidden, and at 1 it covers its region.
inline const PropertyId DissolveAmount = ShaderProperty("_DissolveAmount");
inline const PropertyId FirstGradientColor = ShaderProperty("_GradientColor1");
inline const PropertyId SecondGradientColor = ShaderProperty("_GradientColor2");
inline const PropertyId IsTexture = ShaderProperty("_IsTexture");
/// The region's longer side over the picture's.
inline const PropertyId TextureScale = ShaderProperty("_TextureScale");
/// The lower left corner of the region's box in uv space, then the least and the most of u - v over the region.
inline const PropertyId RegionShape = ShaderProperty("_RegionShape");

// For the by-numbers covers
inline const PropertyId Highlight = ShaderProperty("_Highlight");
inline const PropertyId IsReverse = ShaderProperty("_ReverseStep");
}  // namespace FillProperty

/// A colour, a gradient or a texture that spreads over its region from the tap. White and whole at first.
const Shader& FillShader();

}  // namespace Tessarune::Coloring
