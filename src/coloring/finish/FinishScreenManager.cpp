#include "coloring/finish/FinishScreenManager.h"

#include "coloring/ColoringConsts.h"
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/finish/FinishImageNotification.h"
#include "coloring/finish/FinishScreenBottomPanel.h"
#include "coloring/finish/FinishScreenItemManager.h"
#include "coloring/finish/NextPicturesPanel.h"
#include "coloring/finish/Recorder.h"
#include "coloring/finish/ShareBubble.h"
#include "coloring/picture/GallerySave.h"
#include "coloring/picture/PreviewManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/dialogs/RateUsDialog.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/layout/SafeAreaOffsets.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "core/utils/CommonUtils.h"
#include "core/utils/ShareUtils.h"
#include "engine/base/Random.h"
#include "engine/base/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/text/Localization.h"
#include "engine/tween/Motion.h"
#include "engine/ui/UiParticles.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kCameraZ = -20;
constexpr int kTitleCount = 9;

// Canvas units
constexpr float kMiddlePanelRestY = -995;
constexpr float kBottomPanelOffScreenY = -3040;
constexpr float kBottomPanelDropOnPhone = 1740;
constexpr float kBottomPanelDropOnTablet = 1926;
constexpr float kTabletMiddlePanelHeight = 1676;
constexpr float kTabletMiddlePanelDrop = 93;
constexpr float kTabletPictureSide = 1500;
/// What the narrowest tablets keep free beside the picture, both sides together.
constexpr float kLeastSideRoom = 96;

constexpr float kFrameFadeSeconds = 0.5f;
constexpr float kPanSeconds = 1.5f;
constexpr float kMiddlePanelSeconds = 1;
constexpr float kFrontFadeSeconds = 1;
constexpr float kBottomPanelSeconds = 0.6f;
constexpr float kBottomPanelOvershoot = 1;

constexpr Vec2 kShineEnd{884, -1005};
constexpr float kShineEndAlpha = 0.2f;
constexpr float kShineSeconds = 0.7f;
constexpr float kShineStopSeconds = 0.1f;
// Least and most seconds
constexpr Vec2 kPauseBeforeShine{1.5f, 2.5f};
constexpr Vec2 kPauseAfterShine{5, 9};

GameConfig& Config() {
    return GameManager::Instance->config;
}

void HideAtOnce(CanvasGroup& group, bool blocksInput) {
    KillTweens(group);
    group.SetAlpha(0);
    group.blocksInput = blocksInput;
}

}  // namespace

float FinishScreenManager::bottomPanelAnchoredPositionY() {
    return Config().isTablet ? kBottomPanelDropOnTablet : kBottomPanelDropOnPhone;
}

bool FinishScreenManager::isReproducing() const {
    return _manager && _manager->isReproduceColoring;
}

void FinishScreenManager::OnEnabled() {
    finishCamera->object().SetActive(true);
    Config().onOffsetChange.Add(*this, &FinishScreenManager::OnOffsetChange);
    // The banner may have come while the player was colouring.
    OnOffsetChange(Config().CurrentOffset());
}

// A save that the player started here ends after Back as well, and its result is told all the same.
void FinishScreenManager::OnCreated() {
    InitShine();
    _manager->previewManager->OnImageSavedSuccess.Add(*this, &FinishScreenManager::OnSaveSuccess);
    _manager->previewManager->OnImageSavedFailed.Add(*this, &FinishScreenManager::OnSaveFailed);
    recorder->OnVideoSavedSuccess.Add(*this, &FinishScreenManager::OnSaveSuccess);
    recorder->OnVideoSavedFailed.Add(*this, &FinishScreenManager::OnSaveFailed);
}

void FinishScreenManager::OnDestroyed() {
    onFinishScreenShowed.Clear();
    if (_manager) {
        _manager->previewManager->OnImageSavedSuccess.Remove(*this);
        _manager->previewManager->OnImageSavedFailed.Remove(*this);
    }
    recorder->OnVideoSavedSuccess.Remove(*this);
    recorder->OnVideoSavedFailed.Remove(*this);
}

void FinishScreenManager::OnDisabled() {
    finishCamera->object().SetActive(false);
    StopShine();
    if (GameManager::Instance) Config().onOffsetChange.Remove(*this);
}

void FinishScreenManager::Init(GeneralColoringManager& manager) {
    _manager = manager;
    if (Config().isTablet) SetTabletSizes();
    _initMiddlePanelY = middlePanel->anchoredPosition().y;
    SetBottomButtonsSizes();
    frontGroup->SetTopOffset();
    // The first replay fades the shine out, and may do so before this object is first active.
    InitShine();
}

void FinishScreenManager::SetTabletSizes() {
    middlePanel->SetHeight(kTabletMiddlePanelHeight);
    middlePanel->SetAnchoredY(middlePanel->anchoredPosition().y - kTabletMiddlePanelDrop);
    imageTransform->SetSize(Vec2(std::min(kTabletPictureSide, finishCanvas->GetCanvasWidth() - kLeastSideRoom)));
}

void FinishScreenManager::SetBottomButtonsSizes() {
    bottomPanel->SetAnchoredPosition({0, kBottomPanelOffScreenY});
    OnOffsetChange(Config().CurrentOffset());
}

void FinishScreenManager::OnOffsetChange(float offset) {
    if (!freeModePanel) return;
    freeModePanel->SetBottomButtonsSizes(finishCanvas->GetCanvasHeight(), offset);

    // In screen pixels, measured from the panel's parent, since the panel itself may be sliding.
    const float scale = finishCanvas->object().Get<Canvas>()->scaleFactor();
    const float usualTop = bottomPanel->object().parent()->rect().ScreenBounds().max().y -
                           (bottomPanelAnchoredPositionY() + freeModePanel->bannerClearance) * scale;
    const float bannerTop = offset > 0 ? GetScreen().bottomInset + offset : 0;
    _bannerLift = std::max(bannerTop - usualTop, 0.0f) / scale;
    if (_isBottomPanelResting) bottomPanel->SetAnchoredY(RestingBottomPanelY());
}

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
    const float pixels = imageTransform->ScreenBounds().width * GetRenderer().renderScale();
    const int side = std::max(static_cast<int>(std::lround(pixels)), 1);
    if (finishCamera->target() && finishCamera->target()->width() == side) return;
    finishCamera->SetTarget(RenderTarget::Create(side, side));
    rawImage->SetTexture(finishCamera->target()->texture());
}

void FinishScreenManager::SetColoringCameraDraws(bool draws) {
    if (_manager && _manager->touchCamera) _manager->touchCamera->camera().SetEnabled(draws);
}

float FinishScreenManager::GetMiddlePanelLocalPosY() const {
    return middlePanel->object().localPosition().y;
}

Routine FinishScreenManager::ShowFinishCanvas() {
    GameSessionData::imgWasPublished = false;
    RemovePrevData();
    finishCanvas->object().SetActive(true);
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
    _shineSequence = {};
    HideAtOnce(*backCanvasGroup, true);
    HideAtOnce(*frontCanvasGroup, false);
    HideAtOnce(*middlePanelCanvasGroup, false);
    rawImage->SetColor(Color(kWhite).WithAlpha(0));
    if (freeModePanel) freeModePanel->RemovePrevPics();
    KillTweens(*middlePanel);
    middlePanel->SetAnchoredY(_initMiddlePanelY);
    KillTweens(*bottomPanel);
    _isBottomPanelResting = false;
    bottomPanel->SetAnchoredPosition({0, RestingBottomPanelY() - bottomPanel->height()});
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
    TweenAnchoredY(*middlePanel, kMiddlePanelRestY, kMiddlePanelSeconds);
    SetVisiblePlayButton(true, kMiddlePanelSeconds);
}

void FinishScreenManager::RevealControls() {
    // The back key can close the screen in the frame between the replay's end and this.
    if (!object().IsActive()) return recorder->StopRecording();

    // Back and Home take taps from their first faint frame: a player taps what they see.
    frontCanvasGroup->blocksInput = true;
    TweenAlpha(*frontCanvasGroup, 1, kFrontFadeSeconds);
    if (itemTemplate && freeModePanel) SuggestNextPics();
    DoShine();
    DoConfetti();
    TweenAnchoredY(*bottomPanel, RestingBottomPanelY(), kBottomPanelSeconds)
        .SetEase(Ease::OutBack, kBottomPanelOvershoot)
        .OnComplete(Bind([this] {
            _isBottomPanelResting = true;
            onFinishScreenShowed();
            recorder->StopRecording();
        }));
    GameManager::Instance->TryShowInAppReview();
}

void FinishScreenManager::SuggestNextPics() {
    const std::vector<ItemToSave> pictures =
        GameManager::Instance->GetNextItems(GameSessionData::CollectionId, GameSessionData::Item->itemName);
    freeModePanel->object().SetActive(true);
    if (pictures.empty()) return freeModePanel->DisableNextPics();
    SetNextPics(*freeModePanel->nextPicturesParent, pictures);
}

void FinishScreenManager::SetNextPics(SceneObject& parent, const std::vector<ItemToSave>& pictures) {
    for (const ItemToSave& picture : pictures) {
        const Action startNewPic = Bind([this, picture] {
            _manager->StopReproduceColoring();
            nextPicsPanel->HidePanelImmediately();
            CommonUtils::LoadColoringScene(picture.collectionId, picture.itemName);
        });
        FinishScreenItemManager& tile = itemTemplate.Instantiate(parent);
        tile.object().SetName(picture.itemName);
        tile.SetItem(picture.collectionId, picture.itemName, startNewPic);
    }
}

bool FinishScreenManager::HideFinishCanvas() {
    const bool wasShowing = object().IsActive();
    object().SetActive(false);
    finishCamera->SetEnabled(false);
    KillTweens(*backCanvasGroup);
    SetColoringCameraDraws(true);
    StopShine();
    nextPicsPanel->HidePanelImmediately();
    return wasShowing;
}

void FinishScreenManager::SetVisiblePlayButton(bool state, float duration) {
    KillTweens(*playButton);
    TweenAlpha(*playButton, state ? 1 : 0, duration);
    playButton->blocksInput = state;
}

void FinishScreenManager::InitShine() {
    if (_shineTransform) return;
    _shineTransform = shine->rect();
    _initShinePosition = _shineTransform->anchoredPosition();
    _initShineColor = shine->color();
}

void FinishScreenManager::DoShine() {
    InitShine();
    // After a very short replay the fade of StopShine is still running.
    KillTweens(*shine);
    _shineTransform->SetAnchoredPosition(_initShinePosition);
    shine->SetColor(_initShineColor);

    const auto randomPause = [](Vec2 range) { return GetRandom().Range(range.x, range.y); };
    _shineSequence = Sequence(*this);
    _shineSequence.Append(TweenAnchoredPosition(*_shineTransform, kShineEnd, kShineSeconds))
        .Join(TweenAlpha(*shine, kShineEndAlpha, kShineSeconds))
        .AppendInterval(randomPause(kPauseAfterShine))
        .PrependInterval(randomPause(kPauseBeforeShine))
        .OnComplete([this] { DoShine(); });
}

void FinishScreenManager::StopShine() {
    _shineSequence.Kill();
    TweenAlpha(*shine, 0, kShineStopSeconds);
}

void FinishScreenManager::DoConfetti() {
    for (const Handle<UiParticles>& burst : confetti) burst->Play();
}

Routine FinishScreenManager::DoFireworks() {
    co_await NextFrame();
}

void FinishScreenManager::OnBackToColoringButtonClick() {
    PlayClickSound();
    if (isReproducing()) return;
    _manager->coloringFreeMode->OnBackToWorkButtonClick();
    shareBubble->Hide(true);
}

// The saves and shares run on the root object, so that neither Back nor Home cuts them short.
void FinishScreenManager::OnSaveImageClick() {
    PlayClickSound();
    _manager->previewManager->SaveImageToDevice();
}

void FinishScreenManager::OnSaveVideoClick() {
    PlayClickSound();
    recorder->SaveVideoToDevice();
}

void FinishScreenManager::OnShareClick() {
    PlayClickSound();
    shareBubble->Show();
}

void FinishScreenManager::OnShareImageButtonClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareImage(_manager->previewManager, Handle<FinishScreenManager>(this)));
}

void FinishScreenManager::OnShareVideoButtonClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareVideo(recorder, Handle<FinishScreenManager>(this), false));
}

void FinishScreenManager::OnShareToTikTokClick() {
    PlayClickSound();
    GameManager::Instance->StartRoutine(ShareVideo(recorder, Handle<FinishScreenManager>(this), true));
}

Routine FinishScreenManager::ShareImage(Handle<PreviewManager> preview, Handle<FinishScreenManager> self) {
    while (preview && preview->IsWritingSharedImage()) co_await NextFrame();
    const Path image = Pathes::GetPathToShareImage();
    if (Files::Exists(image)) {
        ShareUtils::Share(image);
    } else {
        self ? self->OnSaveFailed() : GallerySave::AnnounceAfterTheFinishScreen(false);
    }
}

Routine FinishScreenManager::ShareVideo(Handle<Recorder> recorder, Handle<FinishScreenManager> self, bool toTikTok) {
    while (Recorder::IsVideoComing(recorder)) co_await NextFrame();
    const Path video = Pathes::GetPathToShareVideo();
    if (!Files::Exists(video)) {
        self ? self->OnSaveFailed() : GallerySave::AnnounceAfterTheFinishScreen(false);
    } else if (toTikTok) {
        ShareUtils::ShareToTikTok(video);
    } else {
        ShareUtils::Share(video);
    }
}

void FinishScreenManager::OnRateAppClick() {
    PlayClickSound();
    GameManager::Instance->uiManager->rateUsDialog->ShowDialog();
}

void FinishScreenManager::OnSaveSuccess() {
    AnnounceSave(true);
}

void FinishScreenManager::OnSaveFailed() {
    AnnounceSave(false);
}

void FinishScreenManager::AnnounceSave(bool success) {
    // Under the cover on the way to the menu, the finish screen's own toast would go unseen.
    if (object().IsActive() && !GameManager::Instance->uiManager->isSceneTransitionActive()) {
        finishImageNotification->ShowSaveNotif(success);
    } else {
        GallerySave::AnnounceAfterTheFinishScreen(success);
    }
}

}  // namespace Tessarune::Coloring
