#pragma once

#include "engine/input/Input.h"
#include "engine/render/WorldLabel.h"
#include "engine/ui/Graphic.h"

namespace Tessarune {
class Camera;
}

namespace Tessarune::Preparation {

class PreprocessingManager;

/// The author's hand in the picture. The wheel zooms at the cursor. A drag moves the label on which it starts, resizes
/// the selected label by its corner, and anywhere else pans. It also keeps two frames over the view: the selected
/// label's and the preview's.
class ViewEditor : public Component {
public:
    Handle<PreprocessingManager> manager;
    /// Both are anchored at the middle of their parent.
    Handle<UiRect> labelFrame;
    Handle<UiRect> previewFrame;

    /// 1 shows the whole picture.
    float Zoom() const;
    void SetZoom(float zoom);
    void ShowWholePicture();
    static constexpr float kLargestZoom = 60;

    /// The region whose label is selected.
    std::optional<int> selection() const { return _selection; }
    /// Null without a selection.
    WorldLabel* SelectedLabel() const;
    bool IsSelectedLabelInItsRegion() const;
    /// World units.
    void ResizeSelectedLabel(float size);

    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    enum class Drag { None, Pan, Move, Resize };

    Camera& camera() const;
    float WorldPerPixel() const;
    Rect SelectionBox() const;
    std::optional<int> LabelAt(Vec2 point) const;
    void Press(Vec2 screenPoint);
    void Continue(const Pointer& pointer);
    /// Pans so that the world point comes to lie under the screen point.
    void Pin(Vec2 worldPoint, Vec2 screenPoint);
    void PlaceFrame(UiRect& frame, const Rect& worldBox) const;

    std::optional<int> _selection;
    Drag _drag = Drag::None;
    /// The world point under the press, and the label's place and size at that moment.
    Vec2 _grabbed{0, 0};
    Vec2 _placeAtPress{0, 0};
    float _sizeAtPress = 0;
    bool _hasMoved = false;
};

}  // namespace Tessarune::Preparation
