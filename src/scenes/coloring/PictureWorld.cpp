/*
 * Sets up the objects that show one picture: its renderer, the touch camera, the surroundings, the
 * preview camera with its targets, and the template for fill meshes. Depth along z decides what
 * covers what, with the camera at -30 and smaller values nearer to it. AddPictureRenderer must run
 * before FitMeshes on the same object, since FitMeshes looks up the renderer there. The Fit
 * functions fill in the fields of a component that exists already and add what it needs.
 */
#include "scenes/coloring/PictureWorld.h"

#include "coloring/camera/CustomFocusTool.h"
#include "coloring/fills/FrontMeshesManager.h"
#include "coloring/picture/ColoringSurroundManager.h"
#include "coloring/picture/PreviewManager.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "scenes/Theme.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;

// From the back. The picture is at 0 and its fills are between -2 and -4.
constexpr float kShadowZ = 3;
constexpr float kBackZ = 2;
constexpr float kRasterBackZ = 1;
// Just in front of the nearest fills at -4, so this raster covers them, while the one at 1 stays
// behind the picture.
constexpr float kRasterFrontZ = -5;
constexpr float kCameraZ = -30;

constexpr Color kShadowColor(0.25f, 0.14f, 0.55f, 0.34f);
constexpr float kShadowSoftness = 0.4f;
constexpr float kShadowDrop = 0.04f;

constexpr int kPreviewSide = 640;
constexpr int kShareSide = 2048;

SceneObject& AddAt(SceneObject& parent, std::string name, float z) {
    SceneObject& object = parent.AddChild(std::move(name));
    object.SetLocalPosition({0, 0, z});
    return object;
}

}  // namespace

SVGLayersColorsModifier& AddPictureRenderer(SceneObject& object) {
    object.Add<VectorRenderer>().SetRenderLayer(RenderLayers::kPicture);
    return object.Add<SVGLayersColorsModifier>();
}

CustomTouchCamera& AddTouchCamera(SceneObject& root) {
    SceneObject& object = AddAt(root, "Camera", kCameraZ);
    auto& camera = object.Add<Camera>();
    camera.SetBackground(Theme::kBackdrop);
    camera.SetCullingMask(RenderLayers::kScreenMask);
    auto& touchCamera = object.Add<CustomTouchCamera>();
    // The camera's size at this moment becomes the limit for zooming out, so a size set later
    // doesn't move it.
    touchCamera.maxZoom = camera.orthographicSize();
    object.Add<CustomFocusTool>();
    return touchCamera;
}

void FitSurroundings(ColoringSurroundManager& surround) {
    SceneObject& object = surround.object();
    surround.boundTemplate = {
        "Bound", [](SceneObject& bound) -> MeshRenderer& { return AddQuad(bound, RenderLayers::kEffects); }};

    surround.shadow = AddAt(object, "Shadow", kShadowZ).Add<SpriteRenderer>();
    // Moves the shadow down a little and leaves its z at 3, behind the rest.
    surround.shadow->object().SetLocalXY({0, -kShadowDrop});
    surround.shadow->SetRenderLayer(RenderLayers::kEffects);
    surround.shadow->SetShadow(kShadowColor, kShadowSoftness);

    surround.backColorMeshRenderer = AddQuad(AddAt(object, "BackColor", kBackZ), RenderLayers::kSurroundings);
    surround.backSvgRenderer = AddAt(object, "BackPicture", kBackZ).Add<VectorRenderer>();
    surround.rasterBackTexture = AddAt(object, "RasterBack", kRasterBackZ).Add<SpriteRenderer>();
    surround.rasterFrontTexture = AddAt(object, "RasterFront", kRasterFrontZ).Add<SpriteRenderer>();
    // Comes last, when the template and the renderers that it may work on are in place.
    surround.ClearSurrounds();
}

void FitPreview(PreviewManager& preview) {
    preview.previewCamera = preview.object().Add<Camera>();
    // Switched off so that it doesn't draw along with the screen's camera in every frame.
    preview.previewCamera->SetEnabled(false);
    preview.rt_Preview = RenderTarget::Create(kPreviewSide, kPreviewSide);
    preview.rt_2048 = RenderTarget::Create(kShareSide, kShareSide);
}

void FitMeshes(FrontMeshesManager& meshes, SceneObject& picture) {
    meshes.coveredPicture = picture.Get<VectorRenderer>();
    // Sets only the layer. A new mesh object has neither geometry nor material until its user
    // supplies them.
    meshes.meshTemplate = {"Mesh", [](SceneObject& object) -> MeshRenderer& {
                               auto& renderer = object.Add<MeshRenderer>();
                               renderer.SetRenderLayer(RenderLayers::kPicture);
                               return renderer;
                           }};
}

MeshRenderer& AddQuad(SceneObject& object, int renderLayer, const Shader& shader) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetRenderLayer(renderLayer);
    renderer.SetMesh(Mesh::Quad());
    // Each quad gets a material of its own, so recolouring one leaves the others as they are.
    renderer.SetMaterial(Material::Create(shader));
    return renderer;
}

}  // namespace Tessarune::Scenes
