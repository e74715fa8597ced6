/*
 * Asks the player for a store review and decides when asking is due. CanShowDialog compares the
 * pictures started now with the count that ShowDialog stored at the last showing, so each showing
 * puts off the next. Never and Write set the key that ends the asking for good.
 */
#include "menu/FeedbackDialog.h"

#include "core/GameManager.h"
#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/Motion.h"
#include "platform/Device.h"

namespace Tessarune::Dialogs {
namespace {

using CommonStrings::NEVER_SHOW_FEEDBACK_DIALOG_KEY;
using CommonStrings::STARTED_ITEMS_ON_FEEDBACK_KEY;

constexpr std::string_view kTag = "[Feedback Dialog] ";
constexpr int kPicturesBeforeFirstShowing = 2;
constexpr int kPicturesBetweenShowings = 4;
constexpr float kStartY = 750;
constexpr float kOvershoot = 1.5f;

int StartedPictures() {
    return GameManager::Instance->itemsData->GetStartedItemsCount();
}

}  // namespace

bool FeedbackDialog::CanShowDialog() const {
    // The card asks for a review in the store; a build that no store gave out has nowhere to send the player.
    if (!Platform::GetDevice().hasStore) {
        Log::Info("{}Can't show - No store.", kTag);
        return false;
    }
    if (GetStore().HasKey(NEVER_SHOW_FEEDBACK_DIALOG_KEY)) {
        Log::Info("{}Can't show - Never show.", kTag);
        return false;
    }
    // A stored 0 is taken as no showing yet, so 2 started pictures are enough; shown at 2, the
    // card is due again at 6. The distance counts both ways, so a count that has dropped from 10
    // to 6 also qualifies.
    const std::int64_t stored = GetStore().GetInt(STARTED_ITEMS_ON_FEEDBACK_KEY);
    if (std::abs(StartedPictures() - stored) < (stored == 0 ? kPicturesBeforeFirstShowing : kPicturesBetweenShowings)) {
        Log::Info("{}Can't show - Not enough started items.", kTag);
        return false;
    }
    Log::Info("{}Can show.", kTag);
    return true;
}

void FeedbackDialog::PreparingToShow() {
    // Both are read once, before the body is moved to kStartY. Read at a later showing, the
    // position could be one left by a slide and not the resting place.
    if (!_bodyRect) _bodyRect = body->rect();
    if (!_bodyAnchPos) _bodyAnchPos = _bodyRect->anchoredPosition();
    back->SetAlpha(0);
    // The backdrop takes input while still transparent, so that taps don't reach the menu; the
    // body waits for the end of the slide.
    back->blocksInput = true;
    body->SetAlpha(0);
    body->blocksInput = false;
    _bodyRect->SetAnchoredPosition({_bodyAnchPos->x, kStartY});
}

void FeedbackDialog::ShowDialog() {
    PreparingToShow();
    SetIsActive(true);
    object().SetActive(true);
    GameSessionData::SetActiveDialog(object());
    GetStore().SetInt(STARTED_ITEMS_ON_FEEDBACK_KEY, StartedPictures());

    for (CanvasGroup* group : {back.get(), body.get()}) {
        KillTweens(*group);
        TweenAlpha(*group, 1, _timeToShow);
    }
    KillTweens(*_bodyRect);
    TweenAnchoredY(*_bodyRect, _bodyAnchPos->y, _timeToShow).SetEase(Ease::OutBack, kOvershoot).OnComplete([this] {
        body->blocksInput = true;
    });
}

void FeedbackDialog::OnNeverClick() {
    GetStore().SetInt(NEVER_SHOW_FEEDBACK_DIALOG_KEY, 1);
    CloseDialog();
}

void FeedbackDialog::OnWriteClick() {
    // Counts as a final answer even if no review gets written, and closes the card before the
    // store opens.
    OnNeverClick();
    OpenMarket();
}

void FeedbackDialog::OpenMarket() {
    Platform::GetDevice().opener->Open(GameManager::Instance->config.appData.GetAppReviewMarketUrl());
}

}  // namespace Tessarune::Dialogs
