/*
 * Keeps the canvas centred on the screen and scaled to it, refitting when it is attached and when
 * the reference resolution or the match is set.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/Changes.h"
#include "engine/base/Screen.h"
#include "engine/ui/UiSystem.h"

namespace Tessarune {

void Canvas::SetSortOrder(int order) {
    Changes::Assign(Changes::ui, _sortOrder, order);
}

void Canvas::SetReferenceResolution(Vec2 resolution) {
    _referenceResolution = resolution;
    FitScreen();
}

void Canvas::SetMatch(float match) {
    _match = match;
    FitScreen();
}

void Canvas::OnAttached() {
    GetUiSystem().Register(*this);
    FitScreen();
}

void Canvas::FitScreen() {
    const Vec2 screen = GetScreen().size();
    const float heightAtFullWidth = _referenceResolution.x * screen.y / screen.x;
    // On a 1080 by 2400 screen with the default reference, the full width needs a height of 3200
    // units. Match 0 then gives scale 0.75 and a rectangle of 1440 by 3200; match 1 gives 0.9375.
    const float scale = screen.y / glm::mix(heightAtFullWidth, _referenceResolution.y, _match);
    rect().Place(Anchor::kCenter, screen / 2.0f, screen / scale);
    object().SetLocalScale(scale);
}

SceneObject* HitTestUi(Vec2 screenPoint) {
    return GetUiSystem().HitTest(screenPoint);
}

}  // namespace Tessarune
