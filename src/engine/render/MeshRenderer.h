#pragma once

#include "engine/render/Renderable.h"

namespace Tessarune {

class VectorRenderer;

/// Draws one mesh with one material. Thousands are fine: the renderer batches them.
class MeshRenderer : public Renderable {
public:
    const MeshPtr& mesh() const { return _instance.mesh; }
    void SetMesh(MeshPtr mesh);
    const MaterialPtr& material() const { return _instance.material; }
    void SetMaterial(MaterialPtr material);

    /// Says that this mesh is the first shape of a picture's layer, lying in front of it. While the mesh is opaque
    /// that shape is not drawn, which halves the work for a coloured picture.
    void SetCovers(VectorRenderer& picture, int layer);

    void Collect(DrawList& list, const Affine& transform, float z) override;

private:
    MeshInstance _instance;
    Handle<VectorRenderer> _coveredPicture;
    int _coveredLayer = 0;
};

}  // namespace Tessarune
