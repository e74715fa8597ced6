#include "preparation/PreprocessingPreviewManager.h"

#include "engine/base/Changes.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/PreprocessingSurroundManager.h"

namespace Tessarune::Preparation {
namespace {

/// Held any longer, the zoom would pass through nothing and turn the picture over.
constexpr float kSmallestSize = 0.25f;

}  // namespace

void PreprocessingPreviewButton::OnPointerDown(const Pointer& pointer) {
    Button::OnPointerDown(pointer);
    if (IsInteractable()) OnDown();
}

void PreprocessingPreviewButton::OnPointerUp(const Pointer& pointer) {
    Button::OnPointerUp(pointer);
    OnUp();
}

void PreprocessingPreviewManager::SetManager(PreprocessingManager& manager) {
    _manager = manager;
    // The catalogue keeps the frame's offset along the picture's longer side only, so a move across it would show in
    // this preview and be gone at the next opening. A square picture leaves the frame no room at all.
    const Vec2 canvas = manager.imageSize;
    const bool isSquare = canvas.x == canvas.y;
    for (const auto& button : {upMoveCamButton, downMoveCamButton}) button->SetInteractable(IsVertical());
    for (const auto& button : {leftMoveCamButton, rightMoveCamButton}) {
        button->SetInteractable(!IsVertical() && !isSquare);
    }
}

void PreprocessingPreviewManager::OnEnabled() {
    using Self = PreprocessingPreviewManager;
    const auto listen = [this](PreprocessingPreviewButton& button, void (Self::*start)(), void (Self::*stop)()) {
        button.OnDown.Add(*this, start);
        button.OnUp.Add(*this, stop);
    };
    listen(*upMoveCamButton, &Self::MoveCameraUp, &Self::StopMoveCamera);
    listen(*downMoveCamButton, &Self::MoveCameraDown, &Self::StopMoveCamera);
    listen(*rightMoveCamButton, &Self::MoveCameraRight, &Self::StopMoveCamera);
    listen(*leftMoveCamButton, &Self::MoveCameraLeft, &Self::StopMoveCamera);
    listen(*zoomCamButton, &Self::ZoomCamera, &Self::StopZoomCamera);
    listen(*zoomOutCamButton, &Self::ZoomOutCamera, &Self::StopZoomCamera);
}

void PreprocessingPreviewManager::OnDisabled() {
    PreviewManager::OnDisabled();
    StopAllRoutines();
    _rendered = {};
    for (const auto& button :
         {upMoveCamButton, downMoveCamButton, rightMoveCamButton, leftMoveCamButton, zoomCamButton, zoomOutCamButton}) {
        if (!button) continue;
        button->OnDown.Remove(*this);
        button->OnUp.Remove(*this);
    }
}

void PreprocessingPreviewManager::OnLateUpdate() {
    if (!_manager || !_manager->IsReady()) return;
    const std::pair look(previewCamera->WorldBounds(), _manager->surroundManager->PickedBackColor());
    if (std::exchange(_rendered, look) == look) return;
    previewCamera->Render();
    ++Changes::ui;
}

void PreprocessingPreviewManager::StartMove(Vec2 step) {
    StopMoveCamera();
    (IsVertical() ? step.x : step.y) = 0;
    if (step != Vec2(0, 0)) _move = StartRoutine(Move(step));
}

void PreprocessingPreviewManager::StartZoom(float step) {
    StopZoomCamera();
    _zoom = StartRoutine(Zoom(step));
}

Routine PreprocessingPreviewManager::Move(Vec2 step) {
    for (;;) {
        // Held at the picture's edge, as the game holds an offset that it reads.
        SetOffset(GetOffset() + step.x + step.y);
        co_await EndOfFrame();
    }
}

Routine PreprocessingPreviewManager::Zoom(float step) {
    for (;;) {
        previewCamera->SetOrthographicSize(std::max(previewCamera->orthographicSize() + step, kSmallestSize));
        co_await EndOfFrame();
    }
}

void PreprocessingPreviewManager::ResetPreview() {
    // The game shows the square of the shorter side, centred when the catalogue gives no offset.
    if (_manager) InitCamera(_manager->imageSize.x, _manager->imageSize.y, 0);
}

void PreprocessingPreviewManager::SavePreview() {
    _manager->MakePreview();
    _manager->SaveNumbers();
}

}  // namespace Tessarune::Preparation
