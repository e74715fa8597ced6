#pragma once

#include <vector>

#include "core/progress/ColoredItem.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tessarune {
class Camera;
class FinishFrontGroup;
class Label;
class UiImage;
class UiParticles;
}  // namespace Tessarune

namespace Tessarune::Core {
class DeviceCanvasScaler;
}

namespace Tessarune::Coloring {

class FinishImageNotification;
class FinishScreenBottomPanel;
class FinishScreenItemManager;
class GeneralColoringManager;
class NextPicturesPanel;
class PreviewManager;
class Recorder;
class ShareBubble;

/// Runs the show that follows Done, and answers the finish screen's buttons. Its object holds the whole screen, and is
/// active from the moment the picture has glided into its frame until the player goes back to colouring.
class FinishScreenManager : public Component {
public:
    /// Draws the framed picture. Its object is active only while this one is, since nobody would see its work.
    Handle<Camera> finishCamera;
    Handle<Core::DeviceCanvasScaler> finishCanvas;
    /// The square that the picture fills, centred on the middle panel's pivot.
    Handle<UiRect> imageTransform;
    Handle<UiImage> rawImage;
    /// Both panels hang from the top of the front group.
    Handle<UiRect> bottomPanel;
    Handle<UiRect> middlePanel;
    Handle<FinishFrontGroup> frontGroup;
    Handle<CanvasGroup> playButton;
    Handle<NextPicturesPanel> nextPicsPanel;
    Handle<Label> congratzTitleText;
    /// Optional.
    Handle<FinishScreenBottomPanel> freeModePanel;
    Handle<ShareBubble> shareBubble;
    Handle<Recorder> recorder;
    Handle<FinishImageNotification> finishImageNotification;
    Handle<CanvasGroup> backCanvasGroup;
    Handle<CanvasGroup> frontCanvasGroup;
    Handle<CanvasGroup> middlePanelCanvasGroup;
    /// Optional.
    ObjectTemplate<FinishScreenItemManager> itemTemplate;
    std::vector<Handle<UiParticles>> confetti;
    Handle<UiImage> shine;

    /// The bottom panel has arrived.
    Event<> onFinishScreenShowed;

    /// How far below the top of the safe area the bottom panel rests.
    static float bottomPanelAnchoredPositionY();
    /// Where the bottom panel rests: its usual place, or higher where a banner would cover its heading there.
    float RestingBottomPanelY() const { return -bottomPanelAnchoredPositionY() + _bannerLift; }
    bool IsVertical() const { return _isVertical; }
    bool isReproducing() const;

    void Init(GeneralColoringManager& manager);
    void InitCamera(float width, float height, float offset);
    /// Along the picture's longer side, in world units. A show pans from there to the offset of InitCamera.
    void SetOffset(float offset);

    virtual void SetBottomButtonsSizes();
    virtual void MoveMiddlePanel();
    virtual void MoveMiddlePanelImmediate() {}
    /// Start it on a component that is active.
    virtual Routine ShowFinishCanvas();
    virtual float GetMiddlePanelLocalPosY() const;
    virtual void RemovePrevData();
    virtual Routine DoFireworks();

    /// Says whether it was showing.
    bool HideFinishCanvas();
    void SetVisiblePlayButton(bool state, float duration);
    void StopShine();

    void OnBackToColoringButtonClick();
    void OnSaveImageClick();
    void OnSaveVideoClick();
    void OnShareClick();
    void OnShareImageButtonClick();
    void OnShareVideoButtonClick();
    void OnShareToTikTokClick();
    void OnRateAppClick();

    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override { FitPictureTexture(); }
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void SetTabletSizes();
    Vec3 CameraPositionFor(float offset) const;
    void FitPictureTexture();
    void SetColoringCameraDraws(bool draws);

    void RevealFrame();
    void RevealControls();
    void SuggestNextPics();
    void SetNextPics(SceneObject& parent, const std::vector<ItemToSave>& pictures);

    void InitShine();
    void DoShine();
    void DoConfetti();

    /// On the root object, so that a share that the player asked for happens after Back or Home too.
    static Routine ShareImage(Handle<PreviewManager> preview, Handle<FinishScreenManager> self);
    static Routine ShareVideo(Handle<Recorder> recorder, Handle<FinishScreenManager> self, bool toTikTok);
    void OnSaveSuccess();
    void OnSaveFailed();
    void AnnounceSave(bool success);
    void OnOffsetChange(float offset);

    Handle<GeneralColoringManager> _manager;
    bool _isVertical = false;
    float _restingOffset = 0;
    float _initMiddlePanelY = 0;
    /// Canvas units that the bottom panel rests above its usual place, where a banner would cover part of it there.
    float _bannerLift = 0;
    bool _isBottomPanelResting = false;

    Sequence _shineSequence;
    Handle<UiRect> _shineTransform;
    Vec2 _initShinePosition{0, 0};
    Color _initShineColor = kWhite;
};

}  // namespace Tessarune::Coloring
