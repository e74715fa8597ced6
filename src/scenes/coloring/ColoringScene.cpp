/*
 * Builds the colouring scene by adding objects under one root and handing their components to a
 * GeneralColoringManager, through which later steps find what earlier ones made. The preview and
 * the free mode are set before the finish screen is built, because its builder takes both from the
 * manager. The touch camera follows the controls, as it copies the manager's uiManager and the
 * free mode's pipette. Its long-tap events then drive the ring that shows how far a press has got.
 */
#include "scenes/coloring/ColoringScene.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/camera/LongTapManager.h"
#include "coloring/fills/FillShader.h"
#include "coloring/fills/FreeModeFrontMeshesManager.h"
#include "coloring/fills/SplashesPool.h"
#include "coloring/picture/ColoringSurroundManager.h"
#include "coloring/picture/PreviewManager.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "coloring/tools/ColorSelectorManager.h"
#include "coloring/tools/PipetteManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/catalogue/XmlItem.h"
#include "core/utils/CommonUtils.h"
#include "scenes/Theme.h"
#include "scenes/coloring/ColoringControls.h"
#include "scenes/coloring/FinishScreen.h"
#include "scenes/coloring/PictureWorld.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;

constexpr float kSplashesZ = -8;
/// World units when zoomed out; wide enough to show around a fingertip.
constexpr float kRingDiameter = 2.2f;

ColoringFreeModeManager& AddFreeMode(SceneObject& root, SceneObject& picture) {
    SceneObject& object = root.AddChild("FreeMode");
    auto& freeMode = object.Add<ColoringFreeModeManager>();
    freeMode.pipetteManager = object.Add<PipetteManager>();
    freeMode.selectorManager = object.Add<ColorSelectorManager>();

    auto& meshes = object.AddChild("Fills").Add<FreeModeFrontMeshesManager>();
    FitMeshes(meshes, picture);
    meshes.meshMaterial = Material::Create(FillShader());
    // The palette is asked for on each lookup through a handle to the mode, so textures come from
    // whichever palette the mode has at that moment.
    meshes.findTexture = [mode = Handle<ColoringFreeModeManager>(freeMode)](const std::string& name) {
        return mode->palette()->GetColorTextureByName(name);
    };
    freeMode.meshesManager = meshes;
    return freeMode;
}

// Serves as the build function of the pool's template: it gets an object, adds the effect and
// returns it, and needs nothing else from the scene.
ParticleEffect& BuildSplash(SceneObject& object) {
    auto& splash = object.Add<ParticleEffect>();
    splash.SetRenderLayer(RenderLayers::kEffects);
    splash.settings = {.count = 14,
                       .lifetime = {0.35f, 0.6f},
                       .speed = {20, 46},
                       .drag = 7,
                       .size = {0.55f, 1.25f},
                       .endScale = 0.15f,
                       .rim = 0.16f,
                       .fadeFrom = 0.65f};
    return splash;
}

SplashesPool& AddSplashes(SceneObject& root) {
    auto& pool = root.AddChild("Splashes").Add<SplashesPool>();
    pool.object().SetLocalPosition({0, 0, kSplashesZ});
    pool.splashTemplate = {"Splash", BuildSplash};
    return pool;
}

void AddLongTapRing(SceneObject& root, CustomTouchCamera& camera) {
    SceneObject& object = root.AddChild("LongTapRing");
    object.SetLocalScale(kRingDiameter);
    AddQuad(object, RenderLayers::kEffects, LongTapManager::RingShader()).material()->SetColor(Theme::kViolet);

    auto& ring = object.Add<LongTapManager>();
    ring.longTapTransform = object;
    ring.mainCamera = camera.camera();
    camera.onLongTapStart.Add(ring, &LongTapManager::StartLongTap);
    // A finger that aims the pipette rests too, and has the loupe to look at.
    camera.onLongTapProgress.Add(ring, [&ring, &camera](float progress) {
        // Sending 0 instead of skipping the call also empties a ring that was partly drawn when
        // the pipette became active. The pipette is read from the camera at each event, so it has
        // to be assigned before the first long tap.
        ring.SetProgress(camera.pipetteManager->IsPipetteActive() ? 0 : progress);
    });
}

}  // namespace

void BuildColoringScene(SceneObject& root) {
    SceneObject& picture = root.AddChild("Picture");
    AddPictureRenderer(picture).SetEnabled(false);
    auto& manager = picture.Add<GeneralColoringManager>();
    // With no picture requested, both fields keep the values the manager gave them.
    if (const auto requested = CommonUtils::PictureToOpenAtStart()) {
        manager.testCollectionId = requested->categoryId;
        manager.testAssetName = requested->itemName;
    }

    manager.surroundManager = root.AddChild("Surroundings").Add<ColoringSurroundManager>();
    FitSurroundings(*manager.surroundManager);
    manager.previewManager = root.AddChild("Preview").Add<PreviewManager>();
    FitPreview(*manager.previewManager);
    manager.coloringFreeMode = AddFreeMode(root, picture);
    manager.splashes = AddSplashes(root);

    BuildColoringControls(root, manager);
    BuildFinishScreen(root, manager);
    BuildNotSavedDialog(root);

    CustomTouchCamera& camera = AddTouchCamera(root);
    // Read only after the controls are built; moved above them, this would copy whatever the
    // manager held before.
    camera.uiManager = manager.uiManager;
    camera.pipetteManager = manager.coloringFreeMode->pipetteManager;
    manager.touchCamera = camera;
    AddLongTapRing(root, camera);

    GameManager::Instance->soundVibroManager->PlayStartColoring();
}

}  // namespace Tessarune::Scenes
