/*
 * Paints and hit-tests the same trees of rectangles, so both walks place each one through
 * Placement and its parent's bounds. Painting goes from the back canvas to the front and parents
 * before children; hit testing goes the opposite way, so what is drawn on top is found first. The
 * focused text field gets its keys before input is routed further.
 */
#include "engine/ui/UiSystem.h"

#include "engine/render/Painter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/TextField.h"

namespace Tessarune {
namespace {

template <class T>
T* IfEnabled(const Handle<T>& role) {
    return role && role->IsEnabled() ? role.get() : nullptr;
}

// Maps the rectangle's own space, with its pivot as the origin, to the parent's.
Affine Placement(const UiRect& rect, const Rect& parentBounds) {
    return Affine::From(rect.PivotIn(parentBounds), rect.object().localScale(), rect.object().rotation());
}

void PaintTree(const SceneObject& object, const Rect& parentBounds, Painter& painter) {
    const UiRect* rect = object.FindRect();
    if (!rect || !object.IsActive()) return;
    const CanvasGroup* group = IfEnabled(rect->roles.group);
    if (group && group->alpha() <= 0) return;

    const Painter::State outer = painter.state;
    const Rect bounds = rect->BoundsIn(parentBounds);
    painter.state.transform = outer.transform * Placement(*rect, parentBounds);
    if (group) painter.state.tint.a *= std::min(group->alpha(), 1.0f);
    if (const Button* button = IfEnabled(rect->roles.button)) {
        const float scale = button->DrawnScale();
        // Scales about the centre: at 0.9 with the centre at 50, the shift is 5, and 5 + 0.9 * 50
        // is 50 again. Hit testing leaves this scale out.
        painter.state.transform = painter.state.transform * Affine::From(bounds.center() * (1 - scale), Vec2(scale));
        painter.state.tint = painter.state.tint * button->DrawnTint();
    }

    if (Graphic* graphic = IfEnabled(rect->roles.graphic)) {
        // renderAlpha fades this graphic alone, so the tint is put back before the children are
        // painted, while the group's alpha does reach them.
        const float alpha = painter.state.tint.a;
        painter.state.tint.a *= graphic->renderAlpha();
        graphic->Paint(painter, bounds);
        painter.state.tint.a = alpha;
    }
    // Clips after the graphic is painted, so the mask cuts off the children but not the graphic on
    // its own object.
    if (const Mask* mask = IfEnabled(rect->roles.mask)) painter.Clip(bounds, mask->cornerRadius());
    for (int i = 0; i < object.ChildCount() && !painter.state.scissor.IsEmpty(); ++i) {
        PaintTree(object.Child(i), bounds, painter);
    }
    painter.state = outer;
}

/// The point is in the parent's space.
SceneObject* HitTestTree(SceneObject& object, const Rect& parentBounds, Vec2 point) {
    const UiRect* rect = object.FindRect();
    // A zero scale could not be inverted below.
    if (!rect || !object.IsActive() || object.localScale().x * object.localScale().y == 0) return nullptr;
    if (const CanvasGroup* group = IfEnabled(rect->roles.group); group && !group->blocksInput) return nullptr;

    const Rect bounds = rect->BoundsIn(parentBounds);
    point = Placement(*rect, parentBounds).Inverse().Apply(point);
    // Without a mask, children may reach outside the rectangle and still be hit.
    if (!IfEnabled(rect->roles.mask) || bounds.Contains(point)) {
        for (int i = object.ChildCount() - 1; i >= 0; --i) {
            if (SceneObject* hit = HitTestTree(object.Child(i), bounds, point)) return hit;
        }
    }
    return rect->catchesInput && bounds.Grown(rect->hitMargin).Contains(point) ? &object : nullptr;
}

}  // namespace

void UiSystem::Register(Canvas& canvas) {
    std::erase_if(_canvases, [](const Handle<Canvas>& known) { return !known; });
    _canvases.emplace_back(canvas);
}

std::vector<Canvas*> UiSystem::ActiveCanvasesBackToFront() const {
    std::vector<Canvas*> canvases;
    for (const Handle<Canvas>& canvas : _canvases) {
        if (canvas && canvas->IsActiveAndEnabled()) canvases.push_back(canvas.get());
    }
    // Stable, so canvases of equal order stay in the order they were registered.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return canvases;
}

void UiSystem::HandleInput() {
    const Pointer* pointer = GetInput().primaryPointer();
    // A press outside ends the editing before the keys are read, so keys typed in the same frame
    // no longer reach the field.
    if (focusedField && pointer && pointer->wasPressed) {
        const SceneObject* hit = HitTest(pointer->position);
        if (!hit || !hit->IsWithin(focusedField->object())) focusedField->Deactivate();
    }
    if (focusedField) focusedField->HandleKeys();
    _router.Route(GetInput());
}

void UiSystem::UpdateLayout() {
    if (_laidOut == Changes::ui) return;
    for (const Canvas* canvas : ActiveCanvasesBackToFront()) RebuildLayoutNow(canvas->rect());
    // Read again after rebuilding, so changes that the layout itself counts do not cause another
    // rebuild.
    _laidOut = Changes::ui;
}

void UiSystem::Paint(Painter& painter) const {
    for (const Canvas* canvas : ActiveCanvasesBackToFront()) PaintTree(canvas->object(), {}, painter);
}

SceneObject* UiSystem::HitTest(Vec2 screenPoint) const {
    const std::vector<Canvas*> canvases = ActiveCanvasesBackToFront();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (SceneObject* hit = HitTestTree((*canvas)->object(), {}, screenPoint)) return hit;
    }
    return nullptr;
}

}  // namespace Tessarune
