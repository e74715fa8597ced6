/*
 * Moves the sheet between the down place that Init measures and the up place at _targetPosY.
 * _wasPanelShown names the end the sheet belongs to and changes as a move starts, not when it
 * arrives. Until the finish screen's event has run Init, drags and toggles are refused, as neither
 * place is known. A drag or a GoTo first stops the hint and any movement, and the end of HidePanel
 * starts the hint again.
 */
#include "coloring/finish/NextPicturesPanel.h"

#include "coloring/finish/FinishScreenBottomPanel.h"
#include "coloring/finish/FinishScreenManager.h"
#include "core/GameManager.h"
#include "engine/base/Screen.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Graphic.h"

namespace Tessarune::Coloring {
namespace {

/// Of the screen's height.
constexpr float kDragThresholdShare = 0.1f;
constexpr float kInPlacePixels = 0.5f;

constexpr int kBounces = 2;
constexpr float kBounceHeight = 20;
constexpr float kBounceRiseSeconds = 0.1f;
constexpr float kBounceFallSeconds = 0.2f;

}  // namespace

void NextPicturesPanel::OnCreated() {
    // A long replay lets the hint come due before Init.
    _initHolderAnchPos = holder->anchoredPosition();
    finishScreenManager->onFinishScreenShowed.Add(*this, &NextPicturesPanel::Init);
}

void NextPicturesPanel::OnStart() {
    if (GameManager::Instance->config.isTablet) SetPreviewsGridForTablet(FinishScreenBottomPanel::kTabletColumns);
}

void NextPicturesPanel::SetPreviewsGridForTablet(int columns) {
    previewsGrid->FitColumns(columns, GetScreen().size().x / canvas->scaleFactor());
}

void NextPicturesPanel::Init() {
    if (std::exchange(_wasInitialized, true)) return;
    const float screenHeight = GetScreen().size().y;
    _dragThreshold = kDragThresholdShare * screenHeight;
    _initLocalPos = object().localPosition();
    _initPos = object().position();

    const float markedY = showingPosition->object().position().y;
    // The height is in canvas units and the mark in screen pixels. With a scale of 2 and the mark
    // at 1500, a height of 600 is 1200 pixels and fits; it is then stretched to 750 units, so that
    // the bottom edge meets the screen's when the top is at the mark. A height of 800 would be
    // 1600 pixels and take the whole screen.
    const bool fitsUnderMark = rect().height() * canvas->scaleFactor() < markedY;
    _targetPosY = fitsUnderMark ? markedY : screenHeight;
    if (fitsUnderMark) rect().SetHeight(markedY / canvas->scaleFactor());
}

void NextPicturesPanel::OnBeginDrag(const Pointer& pointer) {
    _startPos = pointer.position;
    StopShake();
}

void NextPicturesPanel::OnDrag(const Pointer& pointer) {
    // The finger's step is added to where the sheet is now, so one caught on its way does not
    // jump. The result stays between the down and up places.
    const float y = std::max(std::min(object().position().y + pointer.delta.y, _targetPosY), _initPos.y);
    object().SetPosition({_initPos.x, y, 0});
}

void NextPicturesPanel::OnEndDrag(const Pointer& pointer) {
    const float distance = pointer.position.y - _startPos.y;
    // On a screen 2000 high the threshold is 200: from the down place a pull of 250 sends the
    // sheet up, while one of 150 lets it drop back.
    const bool isTowardsOtherEnd = (distance > 0) != _wasPanelShown;
    if (isTowardsOtherEnd && std::abs(distance) > _dragThreshold) return GoTo(!_wasPanelShown);

    // Whichever way the finger went, a panel that was caught on its way must not be left hanging.
    const float restingY = _wasPanelShown ? _targetPosY : _initPos.y;
    if (isTowardsOtherEnd || std::abs(object().position().y - restingY) > kInPlacePixels) GoTo(_wasPanelShown);
}

void NextPicturesPanel::TogglePanel() {
    if (_wasInitialized) GoTo(!_wasPanelShown);
}

void NextPicturesPanel::GoTo(bool isUp) {
    StopShake();
    isUp ? ShowPanel() : HidePanel();
}

void NextPicturesPanel::ShowPanel() {
    _wasPanelShown = true;
    FadeArrow(0, timeToMovePanel);
    TweenPositionY(object(), _targetPosY, timeToMovePanel);
}

void NextPicturesPanel::HidePanel() {
    _wasPanelShown = false;
    FadeArrow(1, timeToMovePanel);
    TweenLocalY(object(), _initLocalPos.y, timeToMovePanel).OnComplete(Bind([this] { DoShake(); }));
}

void NextPicturesPanel::HidePanelImmediately() {
    _wasPanelShown = false;
    FadeArrow(1, 0);
    KillTweens(object());
    // Before Init the down place is still unknown, and the sheet has not been moved from it.
    if (_wasInitialized) object().SetLocalPosition({_initLocalPos, 0});
}

void NextPicturesPanel::FadeArrow(float alpha, float seconds) {
    KillTweens(*arrow);
    TweenAlpha(*arrow, alpha, seconds);
}

void NextPicturesPanel::DoShake() {
    if (object().IsActiveInScene()) StartRoutine(Shake_Co());
}

void NextPicturesPanel::StopShake() {
    StopAllRoutines();
    KillTweens(object());
}

Routine NextPicturesPanel::Shake_Co() {
    while (true) {
        co_await Seconds(timeBettweenShake);
        // A raised sheet ends the loop; HidePanel starts a new one once the sheet is down.
        if (_wasPanelShown) co_return;

        const float restingY = _initHolderAnchPos.y;
        Sequence bounce(*holder);
        for (int i = 0; i < kBounces; ++i) {
            // Two bounces last 2 × (0.1 + 0.2) = 0.6 seconds and are not awaited, so
            // timeBettweenShake has to stay longer than that or they would overlap.
            bounce.Append(TweenAnchoredY(*holder, restingY + kBounceHeight, kBounceRiseSeconds).SetEase(Ease::Linear))
                .Append(TweenAnchoredY(*holder, restingY, kBounceFallSeconds).SetEase(Ease::Linear));
        }
    }
}

}  // namespace Tessarune::Coloring
