#pragma once

#include "engine/render/Material.h"

namespace Tessarune::Preparation {

/// What a cover has beyond the tap, dissolve and highlight properties of Coloring::FillProperty.
namespace CoverProperty {
/// The region's longer side in world units, so that the pattern is equally fine everywhere.
inline const PropertyId PatternScale = ShaderProperty("_PatternScale");
inline const PropertyId PatternAlpha = ShaderProperty("_PatternAlpha");
}  // namespace CoverProperty

/// White until it is highlighted, and then a pattern in the material's colour. It dissolves away from the tap.
const Shader& CoverShader();

}  // namespace Tessarune::Preparation
