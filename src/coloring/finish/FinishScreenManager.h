#pragma once

#include <vector>

#include "core/progress/ColoredItem.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune {
class Camera;
class Label;
class UiImage;
}  // namespace Tessarune

namespace Tessarune::Coloring {

class BackButton;
class FinishCelebration;
class FinishLayout;
class FinishScreenItemManager;
class FinishShares;
class GeneralColoringManager;
class NextPicturesPanel;
class Recorder;
class ShareBubble;

/// Runs the show that follows Done. Its object holds the whole screen, and is active from the moment the picture has
/// glided into its frame until the player goes back to colouring. Three parts sit beside it on that object: the
/// layout, the celebration, and the shares and saves.
class FinishScreenManager : public Component {
public:
    Handle<FinishLayout> layout;
    Handle<FinishCelebration> celebration;
    Handle<FinishShares> shares;

    /// Draws the framed picture. Its object is active only while this one is, since nobody would see its work.
    Handle<Camera> finishCamera;
    Handle<UiImage> rawImage;
    Handle<CanvasGroup> playButton;
    Handle<NextPicturesPanel> nextPicsPanel;
    Handle<Label> congratzTitleText;
    Handle<ShareBubble> shareBubble;
    Handle<Recorder> recorder;
    Handle<CanvasGroup> backCanvasGroup;
    Handle<CanvasGroup> frontCanvasGroup;
    Handle<CanvasGroup> middlePanelCanvasGroup;
    /// Optional.
    ObjectTemplate<FinishScreenItemManager> itemTemplate;
    /// Through which a next picture is opened, so that work that could not be saved is not left without a question.
    Handle<BackButton> exit;

    /// The bottom panel has arrived.
    Event<> onFinishScreenShowed;

    bool IsVertical() const { return _isVertical; }
    bool isReproducing() const;

    void Init(GeneralColoringManager& manager);
    void InitCamera(float width, float height, float offset);
    /// Along the picture's longer side, in world units. A show pans from there to the offset of InitCamera.
    void SetOffset(float offset);

    virtual void MoveMiddlePanel();
    virtual void MoveMiddlePanelImmediate() {}
    /// Start it on a component that is active.
    virtual Routine ShowFinishCanvas();
    virtual void RemovePrevData();

    /// Says whether it was showing.
    bool HideFinishCanvas();
    void SetVisiblePlayButton(bool state, float duration);

    void OnBackToColoringButtonClick();
    void OnRateAppClick();

    void OnEnabled() override;
    void OnUpdate() override { FitPictureTexture(); }
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    Vec3 CameraPositionFor(float offset) const;
    void FitPictureTexture();
    void SetColoringCameraDraws(bool draws);

    void RevealFrame();
    void RevealControls();
    void SuggestNextPics();
    void SetNextPics(SceneObject& parent, const std::vector<ItemToSave>& pictures);

    Handle<GeneralColoringManager> _manager;
    bool _isVertical = false;
    float _restingOffset = 0;
};

}  // namespace Tessarune::Coloring
