/*
 * Places the two panels of the finish screen and keeps the bottom one clear of the banner. Init
 * must run before the first ResetPanels, since it records the middle panel's built height on the
 * screen. For each show ResetPanels puts both panels at their start, then MoveMiddlePanel and
 * SlideBottomPanelIn animate them. OnOffsetChange turns the banner's height into _bannerLift,
 * which RestingBottomPanelY adds to the usual place.
 */
#include "coloring/finish/FinishLayout.h"

#include "coloring/finish/FinishScreenBottomPanel.h"
#include "core/GameManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/layout/SafeAreaOffsets.h"
#include "engine/base/Screen.h"
#include "engine/tween/Motion.h"
#include "engine/ui/Canvas.h"

namespace Tessarune::Coloring {
namespace {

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

constexpr float kBottomPanelOvershoot = 1;

GameConfig& Config() {
    return GameManager::Instance->config;
}

}  // namespace

float FinishLayout::bottomPanelAnchoredPositionY() {
    return Config().isTablet ? kBottomPanelDropOnTablet : kBottomPanelDropOnPhone;
}

float FinishLayout::GetMiddlePanelLocalPosY() const {
    return middlePanel->object().localPosition().y;
}

void FinishLayout::OnEnabled() {
    Config().onOffsetChange.Add(*this, &FinishLayout::OnOffsetChange);
    // The banner may have come while the player was colouring.
    OnOffsetChange(Config().CurrentOffset());
}

void FinishLayout::OnDisabled() {
    // The GameManager may already be gone when the game shuts down.
    if (GameManager::Instance) Config().onOffsetChange.Remove(*this);
}

void FinishLayout::Init() {
    if (Config().isTablet) SetTabletSizes();
    // Taken after the tablet's drop of 93 units, so that ResetPanels returns to the adjusted place
    // and the drop is applied only once.
    _initMiddlePanelY = middlePanel->anchoredPosition().y;
    SetBottomButtonsSizes();
    frontGroup->SetTopOffset();
}

void FinishLayout::SetTabletSizes() {
    middlePanel->SetHeight(kTabletMiddlePanelHeight);
    middlePanel->SetAnchoredY(middlePanel->anchoredPosition().y - kTabletMiddlePanelDrop);
    // On a canvas 1700 units wide the picture's side is 1500; on one of 1536 it is 1536 - 96 =
    // 1440.
    imageTransform->SetSize(Vec2(std::min(kTabletPictureSide, finishCanvas->GetCanvasWidth() - kLeastSideRoom)));
}

void FinishLayout::SetBottomButtonsSizes() {
    bottomPanel->SetAnchoredPosition({0, kBottomPanelOffScreenY});
    OnOffsetChange(Config().CurrentOffset());
}

void FinishLayout::OnOffsetChange(float offset) {
    if (!freeModePanel) return;
    freeModePanel->SetBottomButtonsSizes(finishCanvas->GetCanvasHeight(), offset);

    // In screen pixels, measured from the panel's parent, since the panel itself may be sliding.
    const float scale = finishCanvas->object().Get<Canvas>()->scaleFactor();
    // Screen y grows upwards here. With the parent's top at 1100 pixels, a scale of 0.5, a drop of
    // 1740 and a clearance of 200, usualTop is 1100 - 1940 * 0.5 = 130. A banner of 150 over an
    // inset of 40 reaches 190, so the lift is 60 / 0.5 = 120 canvas units. Without a banner it is
    // 0.
    const float usualTop = bottomPanel->object().parent()->rect().ScreenBounds().max().y -
                           (bottomPanelAnchoredPositionY() + freeModePanel->bannerClearance) * scale;
    const float bannerTop = offset > 0 ? GetScreen().bottomInset + offset : 0;
    _bannerLift = std::max(bannerTop - usualTop, 0.0f) / scale;
    // A panel that is hidden or sliding is not moved from here, which would disturb its tween.
    if (_isBottomPanelResting) bottomPanel->SetAnchoredY(RestingBottomPanelY());
}

void FinishLayout::ResetPanels() {
    if (freeModePanel) freeModePanel->RemovePrevPics();
    // Running tweens are stopped first, or they would move the panels away again after the reset.
    KillTweens(*middlePanel);
    middlePanel->SetAnchoredY(_initMiddlePanelY);
    KillTweens(*bottomPanel);
    _isBottomPanelResting = false;
    // One panel height below the resting place: on a phone without a lift, a panel 1000 units high
    // starts at -1740 - 1000 = -2740.
    bottomPanel->SetAnchoredPosition({0, RestingBottomPanelY() - bottomPanel->height()});
}

void FinishLayout::MoveMiddlePanel(float seconds) {
    TweenAnchoredY(*middlePanel, kMiddlePanelRestY, seconds);
}

void FinishLayout::SlideBottomPanelIn(float seconds, Action onArrived) {
    TweenAnchoredY(*bottomPanel, RestingBottomPanelY(), seconds)
        .SetEase(Ease::OutBack, kBottomPanelOvershoot)
        .OnComplete(Bind([this, onArrived = std::move(onArrived)] {
            // From here on a change of the banner moves the panel directly. It is set before
            // onArrived, so the callback finds the panel at rest.
            _isBottomPanelResting = true;
            onArrived();
        }));
}

}  // namespace Tessarune::Coloring
