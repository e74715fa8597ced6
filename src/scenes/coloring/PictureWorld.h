#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {
class ColoringSurroundManager;
class CustomTouchCamera;
class FrontMeshesManager;
class PreviewManager;
class SVGLayersColorsModifier;
}  // namespace Tessarune::Coloring

/// The world of any scene that shows one picture. The Fit functions furnish a component that the caller has added to
/// an object of its own, so that a scene can use its own subclass.
namespace Tessarune::Scenes {

/// Puts a vector renderer and its colours modifier on the object.
Coloring::SVGLayersColorsModifier& AddPictureRenderer(SceneObject& object);

/// "Camera", which draws to the screen.
Coloring::CustomTouchCamera& AddTouchCamera(SceneObject& root);

void FitSurroundings(Coloring::ColoringSurroundManager& surround);
void FitPreview(Coloring::PreviewManager& preview);
/// The meshes lie over the renderer on `picture`. Their material is left to the caller.
void FitMeshes(Coloring::FrontMeshesManager& meshes, SceneObject& picture);

/// Makes the object a flat unit square.
MeshRenderer& AddQuad(SceneObject& object, int renderLayer, const Shader& shader = Shader::Flat());

}  // namespace Tessarune::Scenes
