/*
 * Takes the colouring scene from loading to the final replay. One routine picks the item and
 * subscribes the controls while another loads the picture and then sets up the parts;
 * wasPictureLoaded is the signal between them. From then on taps and saves go to the current mode.
 * Finishing a level disables the touch camera, glides to the finish frame and starts a replay
 * after a delay. The replay flag, the waiting routine and the pending action together let that
 * replay be stopped before or after it begins.
 */
#include "coloring/GeneralColoringManager.h"

#include "coloring/ColoringConsts.h"
#include "coloring/ColoringFreeModeManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/finish/FinishCelebration.h"
#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/FinishScreenManager.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "coloring/picture/ColoringSurroundManager.h"
#include "coloring/picture/PreviewManager.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "coloring/ui/BackButton.h"
#include "coloring/ui/GeneralUiManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "core/ui/CommonUiManager.h"
#include "engine/base/Application.h"
#include "engine/base/Screen.h"
#include "engine/picture/Framing.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Motion.h"
#include "services/analytics/AnalyticsManager.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kFinishCameraZ = -10;
constexpr float kPlayButtonFadeSeconds = 0.75f;

}  // namespace

const VectorPicture* GeneralColoringManager::asset() const {
    return _svgRenderer ? _svgRenderer->picture().get() : nullptr;
}

FreeModePalette::ToolType GeneralColoringManager::CurrentTool() const {
    const FreeModePalette* palette = coloringFreeMode ? coloringFreeMode->palette() : nullptr;
    return palette ? palette->CurrentTool : FreeModePalette::ToolType::None;
}

// The first instance wins and a duplicate destroys itself. OnStart and OnDestroyed compare with
// Instance for the same reason: a duplicate must neither load a picture nor remove the first one's
// close handler.
void GeneralColoringManager::OnCreated() {
    if (Instance) return object().Destroy();
    Instance = this;
    _svgRenderer = object().Get<VectorRenderer>();
    _colorsModifier = object().Get<SVGLayersColorsModifier>();
    _currentManager = coloringFreeMode;
    if (!coloringFreeMode) return;

    coloringFreeMode->SetManager(*this);
    if (GameSessionData::DefaultColoringMode == ColoringMode::Free && coloringFreeMode->uiManager) {
        coloringFreeMode->uiManager->ShowUi();
    }
}

void GeneralColoringManager::OnStart() {
    if (Instance != this) return;
    StartRoutine(Start_Co());
    // The application keeps this function, so it holds a handle and not a bare pointer. With the
    // manager or its back button gone, the window may close.
    GetApplication().mayClose = [self = Handle<GeneralColoringManager>(this)] {
        return !self || !self->backButton || self->backButton->MayCloseWindow();
    };
}

void GeneralColoringManager::OnDestroyed() {
    if (Instance == this) GetApplication().mayClose = {};
}

void GeneralColoringManager::OnAppPause(bool paused) {
    if (!paused) return;
    SaveCurrentData();
    // The system may end a paused app at any moment, so its files are whole before this returns.
    if (previewManager) previewManager->FinishPreviewWrite();
}

Routine GeneralColoringManager::Start_Co() {
    GameManager& game = *GameManager::Instance;
    game.config.currentSceneId = GameConfig::kColoringSceneId;
    // With no item chosen beforehand, the test picture stands in, so that the code below can rely
    // on Item.
    if (!GameSessionData::Item) {
        GameSessionData::CollectionId = testCollectionId;
        GameSessionData::CollectionName = "Test";
        GameSessionData::Item = game.itemsData->FindItem(testCollectionId, testAssetName);
    }
    StartRoutine(StartColoring_Co());
    SubscribeControls();

    // The transition image covers the scene until both are ready; a scene without a palette counts
    // as ready. A failed load leaves the flag unset, so the image is not hidden here.
    co_await Until([this] { return wasPictureLoaded && ArePalettesReady(); });
    game.uiManager->HideTransitionImage();
}

bool GeneralColoringManager::ArePalettesReady() const {
    const FreeModePalette* palette = coloringFreeMode ? coloringFreeMode->palette() : nullptr;
    return !palette || palette->palettesInitialized();
}

// Without a camera nothing is subscribed, and without the controls only taps are. The zoom
// handlers use both parts, so they come after both tests.
void GeneralColoringManager::SubscribeControls() {
    if (!touchCamera) return;
    touchCamera->onTap.Add(*this, &GeneralColoringManager::OnTap);
    if (!uiManager) return;
    GameManager::Instance->config.onOffsetChange.Add(*touchCamera, [this](float) { touchCamera->Reframe(); });
    touchCamera->SubscribeZoomButton(*uiManager, [this](bool isActive) { uiManager->SetZoomButtonActive(isActive); });
    // The zoom-out plays the click itself.
    uiManager->SubscribeZoomOutButton(*this, [this] { touchCamera->DoZoomOut(); });
}

Routine GeneralColoringManager::StartColoring_Co() {
    Log::Info("General Start Coloring");
    GameManager& game = *GameManager::Instance;
    game.analytics->LogOnPicOpen(GameSessionData::Item->categoryId, GameSessionData::Item->itemName);

    // A failure leads to the menu and leaves the flag unset, so Init below is not reached without
    // a picture.
    StartRoutine(LoadPicture_Co({}, {}, [this] { BackToMenuIfInitError(); }));
    co_await Until([this] { return wasPictureLoaded; });

    if (!game.config.isFirstPictureOpened) game.config.SetFirstPictureOpened();
    if (finishScreenManager) finishScreenManager->object().SetActive(false);
    Init();
}

Routine GeneralColoringManager::LoadPicture_Co(std::function<void(float)> onUpdate, Action onSuccess, Action onFailed) {
    const auto load = GetAssets().LoadPicture(
        fmt::format("{}/{}.asset", GameSessionData::CollectionId, GameSessionData::Item->itemName));
    while (!load.IsDone()) {
        if (onUpdate) onUpdate(load.DownloadFraction());
        co_await NextFrame();
    }
    if (!load.Succeeded()) {
        Log::Error("SVG picture load error.");
        if (onFailed) onFailed();
        co_return;
    }

    // The handle is kept because Init and InitParts read the picture through it later;
    // ClearPreviousColoring releases it.
    _pictureHandle = load;
    if (_svgRenderer) _svgRenderer->SetPicture(load.result());
    if (_colorsModifier) _colorsModifier->SetEnabled(true);
    // Set only once the renderer has the picture, since the waiting routines go on to use it.
    wasPictureLoaded = true;
    if (onSuccess) onSuccess();
    Log::Info("SVG picture loaded successfully.");
}

void GeneralColoringManager::Init() {
    // Set before InitParts, which passes it to the surround, the camera, the preview and the
    // finish screen.
    imageSize = _pictureHandle.result()->canvas.size();
    try {
        InitParts();
    } catch (const std::exception& error) {
        Log::Error("Eror Init start coloring. Message: {}", error.what());
        // What was only half set up must not be saved over the player's files.
        if (coloringFreeMode) coloringFreeMode->Data.reset();
        // Back in the menu the player would otherwise see nothing but that the picture did not open.
        if (dynamic_cast<const ProgressFileLeftAlone*>(&error) && GameManager::Instance->uiManager)
            GameManager::Instance->uiManager->TellPictureNotOpened();
        BackToMenuIfInitError();
    }
}

// The mode comes last: it needs the picture on the renderer, and it is the step that throws when
// the progress file must be left alone.
void GeneralColoringManager::InitParts() {
    if (_colorsModifier) _colorsModifier->InitColors(_pictureHandle.result()->layers);
    if (uiManager) uiManager->ShowUi();
    if (surroundManager) surroundManager->Init(imageSize, *GameSessionData::Item);
    if (touchCamera) {
        // A tween still running would go on moving the camera after Init has placed it.
        touchCamera->KillCameraTweens();
        touchCamera->Init(imageSize);
    }
    // The progress preview, the share image and the finish screen's frame show the square that the catalogue's
    // thumbnail shows.
    const float offset = ClampFrameOffset(imageSize, GameSessionData::Item->offset);
    if (previewManager) previewManager->InitCamera(imageSize.x, imageSize.y, offset);
    if (finishScreenManager) {
        finishScreenManager->Init(*this);
        finishScreenManager->InitCamera(imageSize.x, imageSize.y, offset);
    }
    if (coloringFreeMode && asset()) coloringFreeMode->Init();
}

void GeneralColoringManager::BackToMenuIfInitError() {
    GameManager::Instance->LoadMenuScene();
}

void GeneralColoringManager::OnTap(Vec2 point, float tolerance) {
    if (_currentManager) _currentManager->OnTap(point, tolerance);
}

// Nothing to save, for want of a mode, gives the same empty result as a successful save.
std::optional<FileError> GeneralColoringManager::SaveCurrentData() {
    return _currentManager ? _currentManager->SaveCurrentProgress() : std::nullopt;
}

void GeneralColoringManager::SetCurrentManager(ColoringManager& manager) {
    _currentManager = manager;
}

void GeneralColoringManager::FinishLevel() {
    if (uiManager) {
        uiManager->SetZoomButtonActive(false);
        uiManager->HideUi();
    }
    if (finishScreenManager) StartRoutine(finishScreenManager->ShowFinishCanvas());
    // Neither a running tween nor a finger may move the camera against the glide that starts
    // below.
    if (touchCamera) {
        touchCamera->KillCameraTweens();
        touchCamera->SetEnabled(false);
    }
    // The routine is kept so that StopReproduceColoring can cancel it during the delay.
    _waitForReplay = StartRoutine(ReproduceColoringAndDoAction([this] {
        if (finishScreenManager) finishScreenManager->MoveMiddlePanel();
    }));
    if (finishScreenManager && touchCamera && uiManager) GlideIntoFrame();
}

void GeneralColoringManager::GlideIntoFrame() {
    touchCamera->FollowViewport();
    Camera& camera = touchCamera->camera();
    const float side = std::min(imageSize.x, imageSize.y);
    // The share of the canvas width that the frame takes up. An orthographic size is half the
    // view's height, so the picture's shorter side has to fill this share of the view. With a
    // 1000x1400 picture, an aspect of 0.5 and a share of 0.8, the size is 2000 / 2 / 0.8 = 1250;
    // the view is then 1250 wide, and 0.8 of that is 1000, the shorter side.
    const float frameShare =
        finishScreenManager->layout->imageTransform->sizeDelta().x / uiManager->finishCanvasScaler->GetCanvasWidth();
    const float size = std::max(side, side / camera.aspect()) / 2 / frameShare;

    // The finish screen has no top bar; its frame keeps clear of the notch alone.
    const float frameY = finishScreenManager->layout->GetMiddlePanelLocalPosY() -
                         GetScreen().topInset / 2 / uiManager->canvas->scaleFactor();
    // The offset is vertical, so it applies only to a picture taller than it is wide; square and
    // wide ones use 0.
    const float offset = imageSize.x < imageSize.y ? ClampFrameOffset(imageSize, GameSessionData::Item->offset) : 0;
    const Vec3 position(0, size * uiManager->GetImageOffset(frameY) + offset, kFinishCameraZ);

    // Both tweens share one length and a linear ease, so size and position stay in step and end
    // together.
    TweenOrthographicSize(camera, size, ColoringConsts::ShowingFinalScreenTime).SetEase(Ease::Linear);
    TweenPosition(camera.object(), position, ColoringConsts::ShowingFinalScreenTime).SetEase(Ease::Linear);
    // The frame takes over with the very view that the glide ends on.
    finishScreenManager->SetOffset(offset);
}

Routine GeneralColoringManager::ReproduceColoringAndDoAction(Action onComplete) {
    // Set before the wait, so that a stop during the delay is not taken for one with nothing to
    // stop. The action is parked in a member for the same case: StopReproduceColoring then runs
    // it.
    isReproduceColoring = true;
    _afterPendingReplay = std::move(onComplete);
    co_await Seconds(ColoringConsts::ShowingFinalScreenTime);
    StartReplay(std::exchange(_afterPendingReplay, {}));
}

// The play button vanishes at once and fades back in when the replay ends.
void GeneralColoringManager::ReproduceColoring() {
    PlayClick();
    if (finishScreenManager) finishScreenManager->SetVisiblePlayButton(false, 0);
    StartReplay([this] {
        if (finishScreenManager) finishScreenManager->SetVisiblePlayButton(true, kPlayButtonFadeSeconds);
    });
}

// Needs a current mode. The flag is set before the call because a mode that cannot replay
// completes at once; set afterwards, it would stay true. On completion it is cleared before the
// action runs, so the action may start another replay.
void GeneralColoringManager::StartReplay(Action onComplete) {
    if (finishScreenManager) finishScreenManager->celebration->StopShine();
    isReproduceColoring = true;
    _currentManager->ReproduceColoring(Bind([this, onComplete = std::move(onComplete)] {
        isReproduceColoring = false;
        if (onComplete) onComplete();
    }));
}

// A second call does nothing, as the first clears the flag. During the delay the parked action
// runs here; once the replay has begun that member is empty, and the mode deals with the
// completion it was given.
void GeneralColoringManager::StopReproduceColoring() {
    if (!std::exchange(isReproduceColoring, false)) return;
    // A replay that has not begun yet must not begin later.
    _waitForReplay.Stop();
    if (const Action action = std::exchange(_afterPendingReplay, {})) action();
    _currentManager->StopReproduceColoring();
}

// True only if a finish screen was there to hide, which tells the caller whether the camera needs
// resetting.
bool GeneralColoringManager::HideFinishScreen() {
    return finishScreenManager && finishScreenManager->HideFinishCanvas();
}

void GeneralColoringManager::ClearPreviousColoring() {
    if (surroundManager) surroundManager->ClearSurrounds();
    HideFinishScreen();
    _pictureHandle.Release();
}

// Saves nothing: unsaved work goes with Data, so a caller that wants it kept must call
// SaveCurrentData first.
void GeneralColoringManager::ClearPrevData() {
    ClearPreviousColoring();
    if (coloringFreeMode) {
        coloringFreeMode->Data.reset();
        coloringFreeMode->ClearMeshes();
    }
    if (_svgRenderer) _svgRenderer->SetPicture(nullptr);
    if (_colorsModifier) _colorsModifier->SetEnabled(false);
}

void GeneralColoringManager::PlayClick() {
    PlayClickSound();
}

}  // namespace Tessarune::Coloring
