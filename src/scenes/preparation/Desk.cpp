/*
 * Builds the objects that show one picture for editing and wires them into a PreprocessingManager.
 * BuildDesk adds the world side first (renderer, covers, numbers, preview, surroundings, touch
 * camera), then a canvas with the view, the cards and the strip. The helpers take what they need
 * from the desk or the manager, so the order of the calls counts: the view uses the touch camera,
 * and the cards use the preview manager.
 */
#include "scenes/preparation/Desk.h"

#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "engine/base/Screen.h"
#include "preparation/PreprocessingPreviewManager.h"
#include "preparation/PreprocessingSurroundManager.h"
#include "preparation/editor/ViewEditor.h"
#include "preparation/view/ByNumbersFrontMeshesManager.h"
#include "preparation/view/ByNumbersUiManager.h"
#include "preparation/view/CoverShader.h"
#include "preparation/view/NumbersManager.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/PictureWorld.h"

namespace Tessarune::Scenes {
namespace {

using namespace Preparation;
using namespace Widgets;
namespace RenderLayers = Coloring::RenderLayers;

/// Brings the labels in front of a raster front.
constexpr float kNumbersZ = -1;
constexpr float kFrameThickness = 6;
constexpr float kHandleSize = 30;

// Covers and labels are effects, which no preview shows.

ByNumbersFrontMeshesManager& AddCovers(SceneObject& desk) {
    // The picture comes from the VectorRenderer on the desk itself, so that component has to be
    // there before this call.
    auto& covers = desk.AddChild("Covers").Add<ByNumbersFrontMeshesManager>();
    covers.coveredPicture = desk.Get<VectorRenderer>();
    covers.meshMaterial = Material::Create(CoverShader());
    covers.meshTemplate = {
        "Cover", [](SceneObject& object) -> MeshRenderer& { return AddQuad(object, RenderLayers::kEffects); }};
    return covers;
}

NumbersManager& AddNumbers(SceneObject& desk) {
    auto& numbers = desk.AddChild("Numbers").Add<NumbersManager>();
    numbers.object().SetLocalPosition({0, 0, kNumbersZ});
    numbers.labelTemplate = {"Number", [](SceneObject& object) -> WorldLabel& {
                                 auto& label = object.Add<WorldLabel>();
                                 label.SetRenderLayer(RenderLayers::kEffects);
                                 return label;
                             }};
    return numbers;
}

PreprocessingPreviewManager& AddPreview(SceneObject& desk) {
    auto& preview = desk.AddChild("PreviewCamera").Add<PreprocessingPreviewManager>();
    FitPreview(preview);
    // The camera draws into rt_Preview, whose texture the Preview card shows as its image.
    preview.previewCamera->SetTarget(preview.rt_Preview);
    preview.previewCamera->SetCullingMask(preview.layerMaskPreview);
    return preview;
}

// A ring leaves the picture visible inside the frame. It starts with no size at the view's centre.
UiRect& AddFrame(SceneObject& view, std::string name, Color color) {
    return AddImage(view, std::move(name), color)
        .SetRing(kFrameThickness)
        .rect()
        .Place(Anchor::kCenter, {0, 0}, {0, 0});
}

/// The room that the strip and the cards leave, where the camera draws.
void AddView(SceneObject& canvas, PreprocessingManager& manager) {
    UiRect& view = AddGroup(canvas, "View").Fill({.right = kCardsWidth, .bottom = kStripHeight});
    view.object().Add<Mask>();
    // The viewport wants fractions of the screen. On a screen of 1920 by 1000 pixels, a view from
    // (0, 170) to (1500, 1000) gives (0, 0.17) to about (0.78, 1).
    const Rect pixels = view.ScreenBounds();
    manager.touchCamera->camera().SetViewport(
        Rect::FromCorners(pixels.min() / GetScreen().size(), pixels.max() / GetScreen().size()));

    auto& editor = manager.object().Add<ViewEditor>();
    editor.manager = manager;
    editor.previewFrame = AddFrame(view.object(), "PreviewFrame", Theme::kPink);
    editor.labelFrame = AddFrame(view.object(), "LabelFrame", Theme::kViolet);
    // Moving the handle out by half its size, 15 units each way, centres the 30-unit disc on the
    // frame's corner.
    AddImage(editor.labelFrame->object(), "Handle", Theme::kViolet, kFullyRound)
        .SetOutline(kWhite, kFrameThickness / 2)
        .rect()
        .Place(Anchor::kTopRight, Vec2(kHandleSize / 2), Vec2(kHandleSize));
}

}  // namespace

PreprocessingManager& BuildDesk(SceneObject& desk) {
    // The covers look the renderer up, so it must exist now, but it stays disabled as no picture
    // has been given yet.
    AddPictureRenderer(desk).SetEnabled(false);
    auto& manager = desk.Add<PreprocessingManager>();
    manager.frontMeshesManager = AddCovers(desk);
    manager.numbersManager = AddNumbers(desk);
    manager.previewManager = AddPreview(desk);
    manager.surroundManager = desk.AddChild("Surroundings").Add<PreprocessingSurroundManager>();
    FitSurroundings(*manager.surroundManager);
    manager.touchCamera = AddTouchCamera(desk);
    // Ties the visibility of the numbers to the camera's zoom. It needs both managers, so it
    // follows their assignment.
    manager.touchCamera->updateZoomAction.Add(*manager.numbersManager, &NumbersManager::UpdateNumbersVisible);

    SceneObject& canvas = AddCanvas(desk, "Controls", Theme::Order::kScene).object();
    // Goes in before AddView measures the canvas in pixels and before the strip looks the scaler
    // up.
    canvas.Add<Core::DeviceCanvasScaler>();
    AddView(canvas, manager);
    BuildToolCards(canvas, manager);
    manager.uiManager = BuildNumbersStrip(canvas);
    return manager;
}

}  // namespace Tessarune::Scenes
