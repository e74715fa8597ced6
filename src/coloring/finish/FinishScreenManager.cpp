/*
 * Runs the finish show and takes it down again. ShowFinishCanvas clears what an earlier show left,
 * starts the recorder, reveals the frame, waits for a replay to end and then reveals the controls.
 * Init must come before it, since it uses _manager unchecked, and InitCamera must have given the
 * offset on which the pan ends. Two cameras take turns: the colouring camera goes off once the
 * back group has faded in, and HideFinishCanvas brings it back.
 */
#include "coloring/finish/FinishScreenManager.h"

#include "coloring/ColoringConsts.h"
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/finish/FinishCelebration.h"
#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/FinishScreenBottomPanel.h"
#include "coloring/finish/FinishScreenItemManager.h"
#include "coloring/finish/NextPicturesPanel.h"
#include "coloring/finish/Recorder.h"
#include "coloring/finish/ShareBubble.h"
#include "coloring/picture/PreviewManager.h"
#include "coloring/ui/BackButton.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/dialogs/RateUsDialog.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/session/GameSessionData.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/CommonUtils.h"
#include "engine/base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/tween/Motion.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kCameraZ = -20;
constexpr int kTitleCount = 9;

constexpr float kFrameFadeSeconds = 0.5f;
constexpr float kPanSeconds = 1.5f;
constexpr float kMiddlePanelSeconds = 1;
constexpr float kFrontFadeSeconds = 1;
constexpr float kBottomPanelSeconds = 0.6f;

// A fade still running would go on writing its own alpha, so it is stopped before the zero is set.
void HideAtOnce(CanvasGroup& group, bool blocksInput) {
    KillTweens(group);
    group.SetAlpha(0);
    group.blocksInput = blocksInput;
}

}  // namespace

bool FinishScreenManager::isReproducing() const {
    return _manager && _manager->isReproduceColoring;
}

void FinishScreenManager::OnEnabled() {
    finishCamera->object().SetActive(true);
}

void FinishScreenManager::OnDestroyed() {
    onFinishScreenShowed.Clear();
}

void FinishScreenManager::OnDisabled() {
    finishCamera->object().SetActive(false);
}

void FinishScreenManager::Init(GeneralColoringManager& manager) {
    _manager = manager;
    layout->Init();
}

// The target is square and the orthographic size is half the view's height, so the view spans the
// shorter side: 2000 by 1000 gives a size of 500 and a view of 1000 units, and the rest comes in
// by moving along x. A square picture takes the horizontal branch.
void FinishScreenManager::InitCamera(float width, float height, float offset) {
    finishCamera->SetOrthographicSize(std::min(width, height) / 2);
    _isVertical = width < height;
    _restingOffset = offset;
    SetOffset(offset);
}

void FinishScreenManager::SetOffset(float offset) {
    KillTweens(finishCamera->object());
    finishCamera->object().SetPosition(CameraPositionFor(offset));
}

Vec3 FinishScreenManager::CameraPositionFor(float offset) const {
    return _isVertical ? Vec3(0, offset, kCameraZ) : Vec3(offset, 0, kCameraZ);
}

// One texel for each pixel of the window, which the player can resize at any time.
void FinishScreenManager::FitPictureTexture() {
    const float pixels = layout->imageTransform->ScreenBounds().width * GetRenderer().renderScale();
    // At least 1, so that a frame with no width does not ask for an empty target.
    const int side = std::max(static_cast<int>(std::lround(pixels)), 1);
    // OnUpdate comes here too, so a new target is made just when the side changes; the raw image
    // must then be given the new texture.
    if (finishCamera->target() && finishCamera->target()->width() == side) return;
    finishCamera->SetTarget(RenderTarget::Create(side, side));
    rawImage->SetTexture(finishCamera->target()->texture());
}

void FinishScreenManager::SetColoringCameraDraws(bool draws) {
    if (_manager && _manager->touchCamera) _manager->touchCamera->camera().SetEnabled(draws);
}

Routine FinishScreenManager::ShowFinishCanvas() {
    GameSessionData::imgWasPublished = false;
    RemovePrevData();
    layout->finishCanvas->object().SetActive(true);
    // This object may still be inactive and so get no OnUpdate, which is why the target is fitted
    // here, before the camera draws.
    FitPictureTexture();
    finishCamera->SetEnabled(true);
    _manager->previewManager->MakeSharedImage();
    co_await EndOfFrame();

    recorder->StartRecording();
    playButton->object().SetActive(_manager->coloringFreeMode->CanShowReproduction());
    congratzTitleText->SetText(Translate(fmt::format("Congratz/{}", GetRandom().Int(0, kTitleCount - 1))));
    co_await Seconds(ColoringConsts::ShowingFinalScreenTime);

    RevealFrame();
    co_await Until([this] { return !isReproducing(); });

    RevealControls();
}

void FinishScreenManager::RemovePrevData() {
    // The back group goes on catching taps while it is transparent; the other two let them through
    // until they are revealed.
    HideAtOnce(*backCanvasGroup, true);
    HideAtOnce(*frontCanvasGroup, false);
    HideAtOnce(*middlePanelCanvasGroup, false);
    rawImage->SetColor(Color(kWhite).WithAlpha(0));
    layout->ResetPanels();
    SetVisiblePlayButton(false, 0);
}

void FinishScreenManager::RevealFrame() {
    rawImage->SetColor(kWhite);
    object().SetActive(true);
    TweenAlpha(*backCanvasGroup, 1, kFrameFadeSeconds).OnComplete(Bind([this] {
        SetColoringCameraDraws(false);
        // A wide picture glides in at its middle, but the frame must end on the part that is saved.
        TweenPosition(finishCamera->object(), CameraPositionFor(_restingOffset), kPanSeconds).SetEase(Ease::InOutSine);
    }));
    TweenAlpha(*middlePanelCanvasGroup, 1, kFrameFadeSeconds);
    middlePanelCanvasGroup->blocksInput = true;
}

void FinishScreenManager::MoveMiddlePanel() {
    layout->MoveMiddlePanel(kMiddlePanelSeconds);
    SetVisiblePlayButton(true, kMiddlePanelSeconds);
}

void FinishScreenManager::RevealControls() {
    // The back key can close the screen in the frame between the replay's end and this.
    if (!object().IsActive()) return recorder->StopRecording();

    // Back and Home take taps from their first faint frame: a player taps what they see.
    frontCanvasGroup->blocksInput = true;
    TweenAlpha(*frontCanvasGroup, 1, kFrontFadeSeconds);
    if (itemTemplate && layout->freeModePanel) SuggestNextPics();
    celebration->DoShine();
    celebration->DoConfetti();
    layout->SlideBottomPanelIn(kBottomPanelSeconds, [this] {
        // NextPicturesPanel measures its resting place on this event, so the slide has to be over
        // when it fires. The recorder stops after it, which puts the whole slide into the video.
        onFinishScreenShowed();
        recorder->StopRecording();
    });
    GameManager::Instance->TryShowInAppReview();
}

void FinishScreenManager::SuggestNextPics() {
    const std::vector<ItemToSave> pictures =
        GameManager::Instance->GetNextItems(GameSessionData::CollectionId, GameSessionData::Item->itemName);
    FinishScreenBottomPanel& panel = *layout->freeModePanel;
    panel.object().SetActive(true);
    if (pictures.empty()) return panel.DisableNextPics();
    SetNextPics(*panel.nextPicturesParent, pictures);
}

void FinishScreenManager::SetNextPics(SceneObject& parent, const std::vector<ItemToSave>& pictures) {
    for (const ItemToSave& picture : pictures) {
        // Holds its own copy of the picture: the list is gone by the time a tap comes.
        const Action startNewPic = Bind([this, picture] {
            _manager->StopReproduceColoring();
            nextPicsPanel->HidePanelImmediately();
            CommonUtils::LoadColoringScene(picture.collectionId, picture.itemName);
        });
        FinishScreenItemManager& tile = itemTemplate.Instantiate(parent);
        tile.object().SetName(picture.itemName);
        tile.SetItem(picture.collectionId, picture.itemName, startNewPic);
        // The tile keeps its own handle to the button and tests it again at the tap; if the button
        // has gone by then, the picture opens at once.
        if (exit) tile.whenWorkIsSaved = [exit = exit](Action open) { exit ? exit->LeaveOnceSaved(open) : open(); };
    }
}

bool FinishScreenManager::HideFinishCanvas() {
    // Read before the object is switched off. A show that has not come as far as RevealFrame
    // counts as not showing.
    const bool wasShowing = object().IsActive();
    object().SetActive(false);
    finishCamera->SetEnabled(false);
    // Drops the pending completion of the back fade, which would otherwise switch the colouring
    // camera off after the next line has switched it on.
    KillTweens(*backCanvasGroup);
    SetColoringCameraDraws(true);
    celebration->StopShine();
    nextPicsPanel->HidePanelImmediately();
    return wasShowing;
}

void FinishScreenManager::SetVisiblePlayButton(bool state, float duration) {
    KillTweens(*playButton);
    TweenAlpha(*playButton, state ? 1 : 0, duration);
    // Input follows the new state at once, not at the end of the fade, so a button that is fading
    // out takes no more taps.
    playButton->blocksInput = state;
}

void FinishScreenManager::OnBackToColoringButtonClick() {
    PlayClickSound();
    if (isReproducing()) return;
    _manager->coloringFreeMode->OnBackToWorkButtonClick();
    shareBubble->Hide(true);
}

void FinishScreenManager::OnRateAppClick() {
    PlayClickSound();
    GameManager::Instance->uiManager->rateUsDialog->ShowDialog();
}

}  // namespace Tessarune::Coloring
