/*
 * Runs one pick from a still copy of the screen. Switching on starts a routine that copies the
 * screen at the end of the frame; from then on OnUpdate follows a press, moves the loupe and reads
 * the colour from the copy. The release goes to the manager, which switches this object off again
 * through SetActiveState.
 */
#include "coloring/tools/PipetteSelector.h"

#include "coloring/palettes/FreeModePalette.h"
#include "coloring/tools/PipetteManager.h"
#include "coloring/tools/PipetteTool.h"
#include "engine/base/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {
namespace {

const PropertyId kColorFrom = ShaderProperty("_ColorFrom");
const PropertyId kColorTo = ShaderProperty("_ColorTo");

}  // namespace

void PipetteSelector::SetActiveState(bool state) {
    selectorImage->object().SetActive(false);
    // An empty copy keeps OnUpdate idle until CopyScreen has taken a new one.
    _screenshotTex = {};
    _isFollowingPress = false;
    object().SetActive(state);
    if (state) {
        StartRoutine(CopyScreen());
    } else {
        // Here, since a release is not the only thing that switches the pipette off.
        pipetteManager->pipette->freeModePalette->ReturnFillTool();
        onPickingChanged(false);
    }
}

Routine PipetteSelector::CopyScreen() {
    co_await EndOfFrame();
    TakeScreenshot();
    ResetColor();
    ResetPosition();
    onPickingChanged(true);
}

void PipetteSelector::ResetPosition() {
    object().SetPosition({glm::floor(GetScreen().size() / 2.0f), 0});
}

void PipetteSelector::TakeScreenshot() {
    selectorImage->object().SetActive(false);
    _screenshotTex = GetRenderer().ReadScreen();
    _copiedWorld = Changes::world;
    selectorImage->object().SetActive(true);
}

void PipetteSelector::OnUpdate() {
    const Pointer* pointer = GetInput().primaryPointer();
    if (!pointer || _screenshotTex.IsEmpty()) return;
    if (pointer->wasPressed) {
        // Set by a fresh press with a copy in hand, so the release of an earlier press neither
        // picks nor cancels.
        _isFollowingPress = true;
        // The picture may have been zoomed while the pipette waited.
        if (_copiedWorld != Changes::world) TakeScreenshot();
    }
    if (!_isFollowingPress) return;

    if (!pointer->startedOverUi) {
        MoveSelector(pointer->position);
        SetPixelColorByTapPosition(pointer->position);
    }
    // Comes after the move and the read, so the pick is the colour at the point of release.
    if (pointer->wasReleased) Finish(*pointer);
}

void PipetteSelector::Finish(const Pointer& release) {
    // A press that began over the interface switches the pipette off without picking.
    if (release.startedOverUi) {
        pipetteManager->SetPipetteState(false);
    } else {
        pipetteManager->DoPipette(_curPipetteColor);
    }
}

void PipetteSelector::MoveSelector(Vec2 point) {
    // The loupe is raised but the colour is still read under the finger: with an offset of 50, a
    // touch at y 300 puts the loupe at 350.
    object().SetPosition({point.x, point.y + offsetTap, 0});
}

void PipetteSelector::SetPixelColorByTapPosition(Vec2 point) {
    // Going through a share of the screen lets the copy differ in size: x 540 on a screen 1080
    // wide is 0.5, which is column 360 of a copy 720 wide.
    const Vec2 share = glm::clamp(point / GetScreen().size(), 0.0f, 1.0f);
    const Vec2 place = share * Vec2(_screenshotTex.width, _screenshotTex.height);
    Color32 pixel = _screenshotTex.GetPixel(static_cast<int>(place.x), static_cast<int>(place.y));
    pixel.a = kWhite.a;
    if (pixel != _curPipetteColor.firstColor) ShowColor(pixel);
}

void PipetteSelector::ShowColor(Color32 color) {
    _curPipetteColor = GradientColor(color);
    selectorImage->material()->SetColor(kColorFrom, color);
    selectorImage->material()->SetColor(kColorTo, color);
}

}  // namespace Tessarune::Coloring
