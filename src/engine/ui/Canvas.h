#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune {

/// The root of a UI tree. It covers the screen, and scales its units so that the reference resolution's width (match
/// 0) or height (match 1) fits. Canvases are drawn over the cameras, in rising sort order.
class Canvas : public Component {
public:
    int sortOrder() const { return _sortOrder; }
    void SetSortOrder(int order);

    Vec2 referenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    float match() const { return _match; }
    void SetMatch(float match);

    /// Screen pixels for each canvas unit.
    float scaleFactor() const { return object().localScale().x; }

    void OnAttached() override;

private:
    void FitScreen();

    int _sortOrder = 0;
    Vec2 _referenceResolution{1440, 2560};
    float _match = 0;
};

/// The topmost object under a screen point that catches input, or null.
SceneObject* HitTestUi(Vec2 screenPoint);

inline bool IsOverUi(Vec2 screenPoint) {
    return HitTestUi(screenPoint) != nullptr;
}

}  // namespace Tessarune
