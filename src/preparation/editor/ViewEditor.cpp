/*
 * Turns wheel and pointer input into zooming, panning and editing of number labels. A press picks
 * one kind of drag and records the starting point, place and size; the following frames work out
 * the result from that start until the pointer is gone. Labels live in world units while grab
 * distances are in screen pixels, so WorldPerPixel converts between them at the current zoom.
 * After that, OnLateUpdate lays the two frames over what the camera then shows.
 */
#include "preparation/editor/ViewEditor.h"

#include "coloring/camera/CustomTouchCamera.h"
#include "preparation/PreprocessingManager.h"
#include "preparation/PreprocessingPreviewManager.h"
#include "preparation/view/NumbersManager.h"

namespace Tessarune::Preparation {
namespace {

constexpr float kZoomPerNotch = 1.25f;
/// Just above the size at which a label counts as unplaced, and is placed anew at the next opening.
constexpr float kSmallestLabel = 0.006f;
constexpr float kLargestLabel = 3;

// Screen pixels
constexpr float kSmallestTarget = 10;
// Keeps a frame around a tiny label large enough to see and grab.
constexpr float kSmallestFrame = 22;
constexpr float kHandleReach = 8;
// How far the pointer may stray from its press and still count as a click.
constexpr float kClickSlack = 2;

// Measures in a square rather than a circle, which suits the square reach of labels and handle.
float LongerOf(Vec2 offset) {
    return std::max(std::abs(offset.x), std::abs(offset.y));
}

}  // namespace

Camera& ViewEditor::camera() const {
    return manager->touchCamera->camera();
}

float ViewEditor::WorldPerPixel() const {
    // A view 10 units high on 1000 pixels gives 0.01 units a pixel.
    return camera().WorldBounds().height / camera().PixelRect().height;
}

float ViewEditor::Zoom() const {
    return 1 / manager->touchCamera->GetScaleFactor();
}

void ViewEditor::SetZoom(float zoom) {
    // The camera's size shrinks as the zoom grows: with a maxZoom of 6, zoom 3 gives size 2. Below
    // 1 or above kLargestZoom the zoom is clamped.
    camera().SetOrthographicSize(manager->touchCamera->maxZoom / std::clamp(zoom, 1.0f, kLargestZoom));
}

void ViewEditor::ShowWholePicture() {
    SetZoom(1);
    camera().object().SetLocalXY({0, 0});
}

WorldLabel* ViewEditor::SelectedLabel() const {
    // The selection is an index into the numbers, and at() throws if it is out of range.
    return _selection ? manager->numbersManager->GetNumbers().at(*_selection).get() : nullptr;
}

bool ViewEditor::IsSelectedLabelInItsRegion() const {
    // A label and its region's layer share one index. Needs a selection: value() throws without
    // one.
    const PictureShape& region = manager->asset().layers.at(_selection.value()).shapes.front();
    return Coloring::SvgUtils::InsideShape(region, SelectedLabel()->object().position());
}

void ViewEditor::ResizeSelectedLabel(float size) {
    SelectedLabel()->SetSize(Vec2(std::clamp(size, kSmallestLabel, kLargestLabel)));
}

Rect ViewEditor::SelectionBox() const {
    const WorldLabel& label = *SelectedLabel();
    // At 0.01 units a pixel the box is at least 0.22 units wide and high, however small the label.
    return Rect::FromCenter(label.object().position(), glm::max(label.size(), kSmallestFrame * WorldPerPixel()));
}

std::optional<int> ViewEditor::LabelAt(Vec2 point) const {
    const auto& labels = manager->numbersManager->GetNumbers();
    const float smallestTarget = kSmallestTarget * WorldPerPixel();
    std::optional<int> nearest;
    float least = std::numeric_limits<float>::max();
    for (int id = 0; id < std::ssize(labels); ++id) {
        if (!labels[id] || !labels[id]->IsActiveAndEnabled()) continue;
        const float distance = LongerOf(point - Vec2(labels[id]->object().position()));
        // A label of size 0.05 at 0.01 units a pixel is widened to a target of 0.1, so it is hit
        // within 0.05 of its middle. At equal distance the lower index wins.
        if (distance >= least || distance > std::max(labels[id]->size().x, smallestTarget) / 2) continue;
        least = distance;
        nearest = id;
    }
    return nearest;
}

void ViewEditor::OnUpdate() {
    if (!manager->IsReady()) return;
    const Input& input = GetInput();
    if (input.wheel().y != 0) {
        // Has to be read before the zoom changes, as it is the point that Pin brings back under
        // the cursor.
        const Vec2 under = camera().ScreenToWorld(input.wheelPosition());
        // Two notches up multiply the zoom by 1.5625, and one down divides it by 1.25.
        SetZoom(Zoom() * std::pow(kZoomPerNotch, input.wheel().y));
        Pin(under, input.wheelPosition());
    }

    const Pointer* pointer = input.primaryPointer();
    if (pointer && !pointer->wasPressed) {
        Continue(*pointer);
    } else if (pointer && !pointer->startedOverUi && camera().PixelRect().Contains(pointer->position)) {
        Press(pointer->position);
    } else {
        // Also taken by a press over the UI or outside the view, so that Continue does nothing
        // while that pointer stays down.
        _drag = Drag::None;
    }
}

void ViewEditor::Press(Vec2 screenPoint) {
    _grabbed = camera().ScreenToWorld(screenPoint);
    _hasMoved = false;
    // The corner is tried before the box because the two overlap. The selected label's box in turn
    // goes before LabelAt, so it keeps the press even where another label lies over it.
    if (SelectedLabel() && LongerOf(_grabbed - SelectionBox().max()) <= kHandleReach * WorldPerPixel()) {
        _drag = Drag::Resize;
    } else if (SelectedLabel() && SelectionBox().Contains(_grabbed)) {
        _drag = Drag::Move;
    } else if (const std::optional<int> hit = LabelAt(_grabbed)) {
        _selection = hit;
        _drag = Drag::Move;
    } else {
        _drag = Drag::Pan;
        // There may be no label to record here. A selection is kept for now, and dropped only if
        // this turns out to be a click.
        return;
    }
    _placeAtPress = SelectedLabel()->object().position();
    _sizeAtPress = SelectedLabel()->size().x;
}

void ViewEditor::Continue(const Pointer& pointer) {
    // A click with an unsteady hand selects a label without shifting it.
    _hasMoved = _hasMoved || glm::distance(pointer.position, pointer.pressPosition) > kClickSlack;
    if (!_hasMoved) {
        if (_drag == Drag::Pan && pointer.wasReleased) _selection.reset();
        return;
    }
    // Measured from the press, not from the last frame, so clamping or rounding does not add up
    // during a drag.
    const Vec2 move = camera().ScreenToWorld(pointer.position) - _grabbed;
    if (_drag == Drag::Pan) Pin(_grabbed, pointer.position);
    // Right and up both enlarge: 0.1 right and 0.2 up add 0.3.
    if (_drag == Drag::Resize) ResizeSelectedLabel(_sizeAtPress + move.x + move.y);
    if (_drag == Drag::Move) {
        const Rect& canvas = manager->asset().canvas;
        // The middle of the label cannot leave the canvas, though it may leave its region.
        SelectedLabel()->object().SetLocalXY(glm::clamp(_placeAtPress + move, canvas.min(), canvas.max()));
    }
}

void ViewEditor::Pin(Vec2 worldPoint, Vec2 screenPoint) {
    // With the camera at (0, 0) and (1, 1) now under the screen point, pinning (2, 1) moves the
    // camera to (1, 0).
    const Vec2 wanted = Vec2(camera().object().position()) + worldPoint - camera().ScreenToWorld(screenPoint);
    const Rect& canvas = manager->asset().canvas;
    // The camera's middle stays on the canvas, so at the edge the point may not come to lie under
    // the cursor.
    camera().object().SetLocalXY(glm::clamp(wanted, canvas.min(), canvas.max()));
}

void ViewEditor::OnLateUpdate() {
    if (!manager->IsReady()) return;
    PlaceFrame(*previewFrame, manager->previewManager->previewCamera->WorldBounds());
    labelFrame->object().SetActive(SelectedLabel() != nullptr);
    if (SelectedLabel()) PlaceFrame(*labelFrame, SelectionBox());
}

void ViewEditor::PlaceFrame(UiRect& frame, const Rect& worldBox) const {
    const UiRect& parent = frame.object().parent()->rect();
    const auto toLocal = [&](Vec2 point) { return parent.ScreenToLocal(camera().WorldToScreen(point)); };
    const Rect box = Rect::FromCorners(toLocal(worldBox.min()), toLocal(worldBox.max()));
    // The position counts from the parent's middle, where the frame is anchored: a box centred at
    // (500, 350) in a parent centred at (400, 300) goes to (100, 50).
    frame.SetAnchoredPosition(box.center() - parent.bounds().center()).SetSizeDelta(box.size());
}

}  // namespace Tessarune::Preparation
