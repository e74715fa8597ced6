/*
 * Shows a long tap as a ring that fills up. SetProgress feeds the ring's material and raises the
 * started and finished events, while the other calls place the ring in the world under a screen
 * position. At progress 0 the shader pass is not drawn.
 */
#include "coloring/camera/LongTapManager.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kRingZ = -19;
constexpr float kLongTapTolerance = 0.1f;

ShaderPass ChooseRingPass(const Material& material) {
    return {.isVisible = material.GetFloat(LongTapManager::SliderValue) > 0};
}

}  // namespace

const Shader& LongTapManager::RingShader() {
    static const Shader shader{.file = "progress_ring.glsl",
                               .properties = {{"_Color", 4, {1, 1, 1, 1}}, {"_SliderValue", 1}},
                               .choosePass = ChooseRingPass};
    return shader;
}

void LongTapManager::OnCreated() {
    // The first scale is kept so that StartLongTap scales from it each time and the factors do not
    // pile up.
    _initScale = longTapTransform->localScale();
    _progressMaterial = longTapTransform->Get<MeshRenderer>()->material();
    _progressMaterial->SetFloat(SliderValue, 0);
}

void LongTapManager::SetProgress(float progress) {
    // Repeated values stop here, so a progress of 1 reported over many frames vibrates and raises
    // its event once.
    if (progress == _prevProgress) return;
    _prevProgress = progress;
    _progressMaterial->SetFloat(SliderValue, progress);
    if (progress == 1) {
        if (GameManager::Instance) GameManager::Instance->soundVibroManager->PlayVibroMedium();
        onLongTapStarted();
    } else if (progress == 0) {
        onLongTapFinished();
    }
}

void LongTapManager::StartLongTap(Vec2 initScreenPosition, float scale) {
    PlaceRingAt(initScreenPosition);
    longTapTransform->SetLocalScale(_initScale * scale);
}

void LongTapManager::DoLongTap(Vec3 screenPosition) {
    StartRoutine(LongTapActionCo(PlaceRingAt(screenPosition)));
}

Vec2 LongTapManager::PlaceRingAt(Vec2 screenPosition) {
    const Vec2 point = mainCamera->ScreenToWorld(screenPosition);
    longTapTransform->SetPosition({point, kRingZ});
    return point;
}

Routine LongTapManager::LongTapActionCo(Vec2 point) {
    // The point was worked out before this wait, so a camera that moves in the meantime does not
    // shift it.
    co_await NextFrame();
    if (_longTapAction) _longTapAction(point, kLongTapTolerance);
}

}  // namespace Tessarune::Coloring
