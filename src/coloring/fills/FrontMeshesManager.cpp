/*
 * Builds one mesh per colourable layer and gives access to the material values that make up its
 * look. A layer's id is its index in FrontMeshes, and the accessors go through MaterialOf, which
 * throws for an id out of range. Uvs, region shape and texture scale are fixed when the meshes are
 * built; fills, tap positions and dissolve amounts change later. CreateBackMesh adds a temporary
 * second mesh that its caller has to dress and destroy.
 */
#include "coloring/fills/FrontMeshesManager.h"

#include "coloring/fills/FillShader.h"
#include "coloring/picture/SvgUtils.h"
#include "engine/tween/Tween.h"

namespace Tessarune::Coloring {

using namespace FillProperty;

namespace {

constexpr float kBackMeshZ = 1;
constexpr float kReachFromMiddle = 0.6f;

Vec4 RegionShapeOf(const FrontMeshStruct& front, const Mesh& mesh) {
    // Both start at the opposite end of the range of u - v in the unit square, so that the first
    // vertex replaces them.
    float least = 1;
    float most = -1;
    for (const Vec2 uv : mesh.uvs) {
        least = std::min(least, uv.x - uv.y);
        most = std::max(most, uv.x - uv.y);
    }
    return {front.LowerLeftUvs, least, most};
}

MeshPtr MeshOf(const FrontMeshStruct& front, const PictureShape& shape) {
    std::vector<Vec2> uvs;
    uvs.reserve(shape.vertices.size());
    for (const Vec2 vertex : shape.vertices) uvs.push_back(front.ToUv(vertex));
    return Mesh::Create(shape.vertices, shape.triangles, std::move(uvs));
}

}  // namespace

float FrontMeshesManager::DissolveReach(Vec2 uv) {
    const Vec2 fromMiddle = glm::abs(uv - 0.5f);
    // The middle gives 0.6 and an edge of the unit square 1; a uv of (0.75, 0.5) lies halfway and
    // gives 0.8. Points outside the square are held at 1.
    return glm::mix(kReachFromMiddle, 1.0f, std::min(1.0f, 2 * std::max(fromMiddle.x, fromMiddle.y)));
}

void FrontMeshesManager::InstantiateFloodfillMeshes(const VectorPicture& asset) {
    const float pictureSide = std::max(asset.canvas.width, asset.canvas.height);
    // The loop takes this many layers from the front of the list, so the colourable ones have to
    // come first.
    const int count = SvgUtils::GetActiveLayersCount(asset.layers);
    // This forgets earlier meshes without destroying their objects, which is the work of
    // RemoveAllMeshes.
    FrontMeshes.clear();
    FrontMeshes.reserve(count);

    for (int layerId = 0; layerId < count; ++layerId) {
        const PictureShape& shape = asset.layers[layerId].shapes.at(0);
        MeshRenderer& renderer = meshTemplate.Instantiate(object());
        renderer.object().SetName(fmt::format("{}_front", layerId));
        renderer.object().SetLocalPosition({0, 0, kRestingZ});

        FrontMeshStruct& front = FrontMeshes.emplace_back(FrontMeshStruct{.object = renderer.object(),
                                                                          .Bounds = shape.bounds,
                                                                          .material = meshMaterial->Clone(),
                                                                          .meshHolder = renderer});
        const float side = front.LongerSide();
        // Has to be set before MeshOf and RegionShapeOf, which both depend on it. A box 4 wide and
        // 2 high gets (0, 0.25), so its uvs run from there to (1, 0.75).
        front.LowerLeftUvs = (side - shape.bounds.size()) / (2 * side);

        renderer.SetMesh(MeshOf(front, shape));
        renderer.SetMaterial(front.material);
        if (coveredPicture) renderer.SetCovers(*coveredPicture, layerId);
        // A region whose longer side is 4 in a picture of 16 gets 0.25.
        front.material->SetFloat(TextureScale, side / pictureSide);
        front.material->SetVector(RegionShape, RegionShapeOf(front, *renderer.mesh()));
    }
}

void FrontMeshesManager::RemoveAllMeshes() {
    for (const FrontMeshStruct& front : FrontMeshes) {
        if (!front.object) continue;
        // Tweens are killed while the object still exists, because a kill callback may move it and
        // look up its entry by layer. That is also why the list is left intact here.
        KillTweens(*front.material);
        front.object->Destroy();
    }
}

FrontMeshStruct FrontMeshesManager::CreateBackMesh(int layerId) {
    const FrontMeshStruct& front = FrontMeshes.at(layerId);
    MeshRenderer& renderer = meshTemplate.Instantiate(*front.object);
    renderer.object().SetName("mesh_back");
    renderer.object().SetLocalPosition({0, 0, kBackMeshZ});
    // The back mesh is a child, so its z adds to the front's: -3.7 + 1 = -2.7, behind the meshes
    // resting at -3, while the front stands before them. Whoever ends the dissolve has to put the
    // front back at its resting depth.
    front.object->SetLocalPosition({0, 0, kDissolvingZ});

    const MaterialPtr material = meshMaterial->Clone();
    // The back mesh shares the front's mesh and uvs, so the region's shape applies unchanged. The
    // texture scale is not copied here and has to be set separately.
    material->SetVector(RegionShape, front.material->GetVector(RegionShape));
    renderer.SetMesh(front.meshHolder->mesh());
    renderer.SetMaterial(material);
    if (coveredPicture) renderer.SetCovers(*coveredPicture, layerId);
    return {
        .object = renderer.object(), .LowerLeftUvs = front.LowerLeftUvs, .Bounds = front.Bounds, .material = material};
}

GradientColor FrontMeshesManager::GetGradientFrontMesh(int layerId) const {
    const Material& material = MaterialOf(layerId);
    // The flag has to be asked first, since a textured fill has both colours stored as well.
    if (material.GetFloat(IsTexture) == 1) return GradientColor(material.texture(), nullptr);
    return {material.GetColor(FirstGradientColor).ToColor32(), material.GetColor(SecondGradientColor).ToColor32()};
}

Vec2 FrontMeshesManager::GetTapPositionFrontMesh(int layerId) const {
    return MaterialOf(layerId).GetVector(TapPosition);
}

float FrontMeshesManager::GetTextureScaleFrontMesh(int layerId) const {
    return MaterialOf(layerId).GetFloat(TextureScale);
}

float FrontMeshesManager::GetDessolveFrontMesh(int layerId) const {
    return MaterialOf(layerId).GetFloat(DissolveAmount);
}

void FrontMeshesManager::SetGradientToFrontMesh(int layerId, const GradientColor& fill) {
    SetGradient(MaterialOf(layerId), fill);
}

void FrontMeshesManager::SetGradientToBackMesh(const FrontMeshStruct& back, const GradientColor& fill) {
    SetGradient(*back.material, fill);
}

void FrontMeshesManager::SetTapPositionToBackMesh(const FrontMeshStruct& back, Vec2 uv) {
    SetTapPosition(*back.material, uv);
}

void FrontMeshesManager::SetTextureScaleToBackMesh(const FrontMeshStruct& back, float scale) {
    back.material->SetFloat(TextureScale, scale);
}

void FrontMeshesManager::SetTextureScaleToFrontMesh(int layerId, float scale) {
    MaterialOf(layerId).SetFloat(TextureScale, scale);
}

void FrontMeshesManager::SetColorToMesh(int layerId, Color color) {
    MaterialOf(layerId).SetColor(color);
}

void FrontMeshesManager::SetAsDissolved(int layerId) {
    MaterialOf(layerId).SetFloat(DissolveAmount, 1);
}

Routine FrontMeshesManager::DoActionAfterDelay(Action action, float delay) {
    co_await Seconds(delay);
    // An empty action is allowed and does nothing after the wait.
    if (action) action();
}

void FrontMeshesManager::SetGradient(Material& material, const GradientColor& fill) const {
    material.SetFloat(IsTexture, fill.isTexture() ? 1 : 0);
    // A plain fill leaves the previous texture in the material, where the flag keeps it from being
    // drawn. When the lookup gives null, the shader falls back on the two colours, which is why
    // they are written for textured fills too.
    if (fill.isTexture()) material.SetTexture(findTexture ? findTexture(fill.textureName) : nullptr);
    material.SetColor(FirstGradientColor, fill.firstColor);
    material.SetColor(SecondGradientColor, fill.secondColor);
}

void FrontMeshesManager::SetTapPosition(Material& material, Vec2 uv) {
    material.SetVector(TapPosition, {uv, 0, 0});
}

}  // namespace Tessarune::Coloring
