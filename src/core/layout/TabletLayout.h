#pragma once

#include "engine/scene/SceneObject.h"

/// Components that give a rectangle another place, size or scale on tablets, once, when its scene starts.
namespace Tessarune::Utils {

/// The edges, size and scale that both kinds can set, in this order.
class TabletLayout : public Component {
public:
    /// Leaves a value as it is.
    static constexpr float kKeep = -1;

    /// All four are distances inward.
    bool isCompressStretch = false;
    float newOffsetLeft = kKeep;
    float newOffsetRight = kKeep;
    float newOffsetTop = kKeep;
    float newOffsetBottom = kKeep;

    bool isChangeWidthHeight = false;
    float newWidth = kKeep;
    float newHeight = kKeep;

    bool isChangeScale = false;
    float newScaleX = kKeep;
    float newScaleY = kKeep;

protected:
    void Reshape();
};

/// The same change on every tablet.
class TabletUtils : public TabletLayout {
public:
    bool isMove = false;
    Vec2 addXYPosition{kKeep, kKeep};

    void OnStart() override;
};

/// A change for one class of tablet, or a position for each.
class TabletRectOffset : public TabletLayout {
public:
    enum class UseType { AnyTablet = 0, OnlySlimTablet = 1, OnlyWideTablet = 2 };

    UseType useIn = UseType::AnyTablet;
    bool isMove = false;
    /// For a single class of tablet.
    Vec2 newPosition{kKeep, kKeep};
    // For AnyTablet
    Vec2 newPositionWide{kKeep, kKeep};
    Vec2 newPositionSlim{kKeep, kKeep};

    bool isMoveAnyTablet() const { return isMove && useIn == UseType::AnyTablet; }
    bool isMoveOnlyTablet() const { return isMove && useIn != UseType::AnyTablet; }

    void OnStart() override;
};

}  // namespace Tessarune::Utils
