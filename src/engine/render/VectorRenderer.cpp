/*
 * Turns a picture into one mesh and one material per shape, once, when the picture is set. Later
 * changes of colour touch only the materials: a modifier or setter requests a rebuild, and the
 * next Collect carries it out before listing the shapes. The flat shape list follows the picture's
 * order of layers and shapes, on which both recolouring and covering rely.
 */
#include "engine/render/VectorRenderer.h"

#include "engine/base/Changes.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune {

void PictureModifier::UpdateRenderer() {
    if (auto* renderer = object().Get<VectorRenderer>()) renderer->RequestRebuild();
}

void VectorRenderer::SetPicture(std::shared_ptr<const VectorPicture> picture) {
    _picture = std::move(picture);
    _shapes.clear();
    _firstShapeOfLayer.clear();
    RequestRebuild();
    if (!_picture) return;

    const MaterialPtr flat = Material::Create();
    for (const PictureLayer& layer : _picture->layers) {
        // Layers of 3, 2 and 0 shapes start at 0, 3 and 5; CoverLayer turns down the 5, which is
        // past the last shape.
        _firstShapeOfLayer.push_back(_shapes.size());
        for (const PictureShape& shape : layer.shapes) {
            MeshInstance& instance = _shapes.emplace_back();
            instance.mesh = Mesh::Create(shape.vertices, shape.triangles);
            instance.material = flat->Clone();
        }
    }
}

void VectorRenderer::RequestRebuild() {
    _needsRebuild = true;
    ++Changes::world;
}

void VectorRenderer::CoverLayer(int layer, std::uint64_t pass) {
    if (layer < 0 || layer >= std::ssize(_firstShapeOfLayer) || _firstShapeOfLayer[layer] >= _shapes.size()) return;
    _shapes[_firstShapeOfLayer[layer]].coveredInPass = pass;
}

void VectorRenderer::Collect(DrawList& list, const Affine& transform, float z) {
    // The flag is cleared first, so a request made by a modifier during the rebuild survives until
    // the next drawing.
    if (std::exchange(_needsRebuild, false) && _picture) Rebuild();
    // The shapes of a back picture overlap, so they keep their order.
    int order = 0;
    for (MeshInstance& shape : _shapes) list.AddCoverable(shape, transform, z, order++);
}

void VectorRenderer::Rebuild() {
    std::vector<LayerPaint> paints;
    // Starting from the picture's own colours leaves no trace of modifiers that are now disabled.
    // The enabled ones then run in component order, each on the colours left by the one before.
    for (const PictureLayer& layer : _picture->layers) {
        LayerPaint& paint = paints.emplace_back();
        for (const PictureShape& shape : layer.shapes) paint.shapeColors.push_back(shape.color);
    }
    for (const auto& component : object().components()) {
        auto* modifier = dynamic_cast<PictureModifier*>(component.get());
        if (!modifier || !modifier->IsEnabled()) continue;
        Guarded("a picture modifier", [&] { modifier->PrepareForRendering(paints, *_picture, false); });
    }

    auto shape = _shapes.begin();
    // Colours are matched to shapes by position alone, so a modifier must keep the number in each
    // layer, or later layers take the wrong ones.
    for (const LayerPaint& paint : paints) {
        for (const Color32 color : paint.shapeColors) {
            if (shape != _shapes.end()) (shape++)->material->SetColor(color);
        }
    }
}

}  // namespace Tessarune
