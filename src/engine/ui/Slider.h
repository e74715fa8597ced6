#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune {

/// A value from 0 to 1, set by pressing or dragging along its rectangle from left to right.
class Slider : public Component, public PressHandler, public DragHandler {
public:
    Event<float> onValueChanged;
    /// Anchored at the value's share of its own parent, which is the track.
    Handle<UiRect> handle;

    float value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnAttached() override { rect().catchesInput = true; }
    void OnCreated() override { PlaceHandle(); }
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Pointer& pointer) override;

protected:
    virtual void PlaceHandle();
    /// The value for a place along the track, which runs from 0 to 1.
    virtual float ValueAt(float place) const { return place; }

private:
    float _value = 0;
};

/// A slider whose handle spans a share of the track. A scroll view keeps one in step with its position.
class Scrollbar : public Slider {
public:
    float size() const { return _size; }
    void SetSize(float size);

protected:
    void PlaceHandle() override;
    float ValueAt(float place) const override;

private:
    float _size = 0.2f;
};

}  // namespace Tessarune
