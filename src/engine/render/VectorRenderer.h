#pragma once

#include <span>

#include "engine/picture/VectorPicture.h"
#include "engine/render/Renderable.h"

namespace Tessarune {

/// The colours with which one layer's shapes are about to be drawn.
struct LayerPaint {
    std::vector<Color32> shapeColors;
};

/// Changes a picture's colours before it is drawn. It sits on the renderer's object and counts while enabled.
class PictureModifier : public Component {
public:
    /// Limits a modifier that honours it to the listed layers.
    bool useSelection = false;
    std::vector<int> layerSelection;

    virtual void PrepareForRendering(std::span<LayerPaint> layers, const VectorPicture& asset, bool force) = 0;

    /// Asks the renderer to rebuild before the next drawing.
    void UpdateRenderer();

    void OnEnabled() override { UpdateRenderer(); }
    void OnDisabled() override { UpdateRenderer(); }
};

/// Draws a vector picture: every shape flat in its own colour, or in the one its modifiers give it.
class VectorRenderer : public Renderable {
public:
    const std::shared_ptr<const VectorPicture>& picture() const { return _picture; }
    /// Null clears it.
    void SetPicture(std::shared_ptr<const VectorPicture> picture);

    void RequestRebuild();

    /// For MeshRenderer::SetCovers.
    void CoverLayer(int layer, std::uint64_t pass);

    void Collect(DrawList& list, const Affine& transform, float z) override;

private:
    void Rebuild();

    std::shared_ptr<const VectorPicture> _picture;
    std::vector<MeshInstance> _shapes;
    std::vector<std::size_t> _firstShapeOfLayer;
    bool _needsRebuild = false;
};

}  // namespace Tessarune
