#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

namespace Tessarune::Coloring {

/// The lower part of the finish screen: its buttons, and the grid of pictures to colour next.
class FinishScreenBottomPanel : public Component {
public:
    static constexpr int kTabletColumns = 3;

    Handle<LinearLayout> bottomButtonsLayout;
    Handle<CanvasGroup> nextPicturePanel;
    /// Has the grid layout; the tiles are its children.
    Handle<SceneObject> nextPicturesParent;
    /// Of the buttons, when a banner and the screen's insets together leave little room.
    float paddingTop = -30;
    float paddingBottom = 30;
    /// Canvas units down from the panel's top edge that a banner must leave in sight: the buttons and the heading of
    /// the sheet of next pictures.
    float bannerClearance = 0;

    /// `offset` is the banner's height in pixels.
    virtual void SetBottomButtonsSizes(float canvasHeight, float offset);
    /// Spares the child named "Menu".
    void RemovePrevPics();
    void DisableNextPics();

    void OnStart() override;
};

}  // namespace Tessarune::Coloring
