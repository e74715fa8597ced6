#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tessarune::Coloring {

/// One cell of a page strip, beside its Button. The selected cell's picture is wider and shows the page's name; the
/// others move aside for it.
class SubtypePaletteCell : public Component, public PressHandler {
public:
    static constexpr float timeToSwitch = 0.4f;

    bool isGradient = false;
    bool isTexture = false;
    /// The picture. Its parent's origin must lie CenterX to the left of where it rests.
    Handle<UiRect> rectImage;
    Handle<Label> text;
    /// Optional, and then the parent of the text.
    Handle<Label> textOutline;
    Handle<Button> buttonImage;

    Event<> OnTouchCell;
    Event<> OnReleaseCell;

    int GetId() const { return _id; }
    void SetId(int id) { _id = id; }
    /// The listener is told the cell's id.
    void AddListenerOnClick(std::function<void(int)> listener);

    /// The picture's local x while no cell is selected, and what its width gains when this one is.
    float CenterX() const { return isGradient || isTexture ? 200 : 75; }
    float Growth() const { return isGradient || isTexture ? 100 : 200; }

    void Select() { Show(true); }
    void Deselect() { Show(false); }
    void MoveLeft() { MoveTo(CenterX() - Growth() / 2); }
    void MoveRight() { MoveTo(CenterX() + Growth() / 2); }
    void MoveCenter() { MoveTo(CenterX()); }

    void OnCreated() override { _initImageSize = rectImage->size(); }
    void OnStart() override;
    void OnPointerDown(const Pointer&) override { OnTouchCell(); }
    void OnPointerUp(const Pointer&) override { OnReleaseCell(); }

private:
    void Show(bool selected);
    void MoveTo(float x);

    Vec2 _initImageSize{0, 0};
    int _id = 0;
    Tween _resizing;
    Tween _moving;
};

}  // namespace Tessarune::Coloring
