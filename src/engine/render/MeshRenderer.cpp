/*
 * Passes one mesh instance to the draw list and, while it is opaque, tells the covered picture
 * which layer it hides.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/base/Changes.h"
#include "engine/render/VectorRenderer.h"

namespace Tessarune {

void MeshRenderer::SetMesh(MeshPtr mesh) {
    // Forgets the old place; generation and transform could still match, and MeshBatcher would
    // keep the old vertices.
    if (Changes::Assign(Changes::world, _instance.mesh, mesh)) _instance.batched = {};
}

void MeshRenderer::SetMaterial(MaterialPtr material) {
    // Needs no such reset, as another material has another version.
    Changes::Assign(Changes::world, _instance.material, material);
}

void MeshRenderer::SetCovers(VectorRenderer& picture, int layer) {
    _coveredPicture = picture;
    _coveredLayer = layer;
}

void MeshRenderer::Collect(DrawList& list, const Affine& transform, float z) {
    if (list.AddMesh(_instance, transform, z) && _coveredPicture && _instance.pass().isOpaque) {
        _coveredPicture->CoverLayer(_coveredLayer, list.pass);
    }
}

}  // namespace Tessarune
