#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/UiRect.h"

namespace Tessarune {
class FinishFrontGroup;
}

namespace Tessarune::Core {
class DeviceCanvasScaler;
}

namespace Tessarune::Coloring {

class FinishScreenBottomPanel;

/// Where the parts of the finish screen stand: the picture's frame and the middle panel around it, and the bottom
/// panel, which rests higher where a banner would cover its heading. It sits on the finish screen's object and follows
/// the banner while that object is active.
class FinishLayout : public Component {
public:
    Handle<Core::DeviceCanvasScaler> finishCanvas;
    /// The square that the picture fills, centred on the middle panel's pivot.
    Handle<UiRect> imageTransform;
    /// Both panels hang from the top of the front group.
    Handle<UiRect> bottomPanel;
    Handle<UiRect> middlePanel;
    Handle<FinishFrontGroup> frontGroup;
    /// Optional.
    Handle<FinishScreenBottomPanel> freeModePanel;

    /// How far below the top of the safe area the bottom panel rests.
    static float bottomPanelAnchoredPositionY();
    /// Where the bottom panel rests: its usual place, or higher where a banner would cover its heading there.
    float RestingBottomPanelY() const { return -bottomPanelAnchoredPositionY() + _bannerLift; }
    float GetMiddlePanelLocalPosY() const;

    /// Once, when the scene starts: the sizes of a tablet, and the bottom panel off the screen.
    void Init();
    virtual void SetBottomButtonsSizes();
    /// Before a show: the middle panel where it was built, and the bottom panel just below its resting place.
    void ResetPanels();
    /// The middle panel moves up to make room for the bottom one.
    void MoveMiddlePanel(float seconds);
    void SlideBottomPanelIn(float seconds, Action onArrived);

    void OnEnabled() override;
    void OnDisabled() override;

private:
    void SetTabletSizes();
    void OnOffsetChange(float offset);

    float _initMiddlePanelY = 0;
    /// Canvas units that the bottom panel rests above its usual place, where a banner would cover part of it there.
    float _bannerLift = 0;
    bool _isBottomPanelResting = false;
};

}  // namespace Tessarune::Coloring
