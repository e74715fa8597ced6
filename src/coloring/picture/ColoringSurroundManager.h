#pragma once

#include "core/catalogue/Item.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {

/// Dresses the picture: its shadow, the back that shows through its lines, its raster images, and bars that can crop
/// it to a square. The back and the rasters are those of the session's picture. Any reference may be empty.
class ColoringSurroundManager : public Component {
public:
    /// A unit quad; every bar gets the one material.
    ObjectTemplate<MeshRenderer> boundTemplate;
    Handle<SpriteRenderer> shadow;
    /// A unit quad.
    Handle<MeshRenderer> backColorMeshRenderer;
    Handle<VectorRenderer> backSvgRenderer;
    Handle<SpriteRenderer> rasterBackTexture;
    Handle<SpriteRenderer> rasterFrontTexture;

    bool HasBackImage = false;
    Color32 BackColor = kBlack;

    void Init(Vec2 pictureSize, const Item& item);
    void ClearSurrounds();

    /// Transparent at first. A square picture gets none.
    void SetBounds(float width, float height, float offset);
    void SetVerticalBounds(float width, float height, float offset);
    void SetHorizontalBounds(float width, float height, float offset);
    void SetShadow(float width, float height);
    virtual void SetBack(float width, float height, const Item& item);
    void SetRasterBack(const Item& item);
    void SetRasterFront(float width, float height, const Item& item);
    void SetActiveRasterBackTexture(bool active);

    /// Makes the bars transparent.
    void RefreshBounds();
    /// The shadow and no bars, at once.
    void StartSurrounds();
    /// Fades to the bars and no shadow.
    void FinishSurrounds();
    void HideShadow();
    void ShowBounds();

protected:
    void SetBackColor(float width, float height, const Item& item);

    Vec2 imgSize{0, 0};

private:
    void AddBound(Vec2 position, Vec2 scale);
    Routine LoadBackPicture();
    Routine LoadRaster(Handle<SpriteRenderer> sprite, std::string ending);

    MaterialPtr _boundsMaterial = Material::Create();
    std::vector<Handle<SceneObject>> _currentBound;
};

}  // namespace Tessarune::Coloring
