#pragma once

#include "coloring/model/GradientColor.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VectorRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {

/// One layer's mesh. Its uvs centre the layer's box in the unit square, with the longer side spanning it.
struct FrontMeshStruct {
    Handle<SceneObject> object;
    Vec2 LowerLeftUvs{0, 0};
    /// World units.
    Rect Bounds;
    MaterialPtr material;
    /// Empty for a back mesh.
    Handle<MeshRenderer> meshHolder;
    int layerId = 0;

    float LongerSide() const { return std::max(Bounds.width, Bounds.height); }
    Vec2 ToUv(Vec2 point) const { return LowerLeftUvs + (point - Bounds.min()) / LongerSide(); }
};

/// Lays one mesh, with a material of its own, over each colourable layer of a picture. The meshes are children of its
/// object. The properties that it writes are in FillShader.h.
class FrontMeshesManager : public Component {
public:
    ObjectTemplate<MeshRenderer> meshTemplate;
    /// Every mesh gets a copy.
    MaterialPtr meshMaterial;
    float dissolveTweenTime = 0.3f;
    std::function<void(const FrontMeshStruct&)> OnAnimationDissolveFinish;

    /// The renderer beneath, if any, which can then skip the layers that a mesh hides.
    Handle<VectorRenderer> coveredPicture;
    /// Gives null for a name that the palettes no longer have.
    std::function<TexturePtr(const std::string& name)> findTexture;

    /// By layer.
    std::vector<FrontMeshStruct> FrontMeshes;

    /// How long a dissolve from this uv takes, as a share of the longest: less from the middle than from the edge.
    static float DissolveReach(Vec2 uv);

    void InstantiateMeshes(const VectorPicture& asset) { InstantiateFloodfillMeshes(asset); }
    void InstantiateFloodfillMeshes(const VectorPicture& asset);
    /// The list keeps its entries.
    virtual void RemoveAllMeshes();

    /// A second mesh just behind the layer's own, to hold one look while another dissolves over it.
    FrontMeshStruct CreateBackMesh(int layerId);

    GradientColor GetGradientFrontMesh(int layerId) const;
    Vec2 GetTapPositionFrontMesh(int layerId) const;
    float GetTextureScaleFrontMesh(int layerId) const;
    float GetDessolveFrontMesh(int layerId) const;

    void SetGradientToFrontMesh(int layerId, const GradientColor& fill);
    void SetGradientToBackMesh(const FrontMeshStruct& back, const GradientColor& fill);
    void SetTapPositionToBackMesh(const FrontMeshStruct& back, Vec2 uv);
    void SetTextureScaleToBackMesh(const FrontMeshStruct& back, float scale);
    void SetTextureScaleToFrontMesh(int layerId, float scale);
    void SetColorToMesh(int layerId, Color color);
    void SetAsDissolved(int layerId);

    Routine DoActionAfterDelay(Action action, float delay);

protected:
    static constexpr float kRestingZ = -3;
    static constexpr float kDissolvingZ = -3.7f;

    Material& MaterialOf(int layerId) const { return *FrontMeshes.at(layerId).material; }
    void SetGradient(Material& material, const GradientColor& fill) const;
    static void SetTapPosition(Material& material, Vec2 uv);
};

}  // namespace Tessarune::Coloring
