/*
 * Tints, resets and fills a row of stars by fading each empty star out and the filled one inside
 * it in. ShowStars has to come before another round: FillStarsAndDoAction leaves input blocked,
 * and HideStars ends with alpha 0 and an inactive object.
 */
#include "core/dialogs/StarsStage.h"

namespace Tessarune::Dialogs {
namespace {

constexpr float kFillSeconds = 0.1f;
constexpr double kBetweenStars = 0.05;
constexpr double kAfterLastStar = 0.2;
constexpr float kHideSeconds = 0.2f;

}  // namespace

void StarsStage::SetStars() {
    const int count = starsPanel->ChildCount();
    for (int index = 0; index < count; ++index) {
        // The share runs from 0 at the first star to 1 at the last: five stars get 0, 0.25, 0.5,
        // 0.75 and 1. The max keeps a single star from dividing by zero.
        const float share = static_cast<float>(index) / static_cast<float>(std::max(count - 1, 1));
        const Color tint = Lerp(dimColor, brightColor, share);
        EmptyStar(index).SetColor(tint);
        FilledStar(index).SetColor(tint);
    }
}

void StarsStage::ShowStars() {
    for (int index = 0; index < starsPanel->ChildCount(); ++index) {
        KillTweens(EmptyStar(index));
        KillTweens(FilledStar(index));
        EmptyStar(index).SetRenderAlpha(1);
        FilledStar(index).SetRenderAlpha(0);
    }
    // A hide that is still fading would deactivate the object on completion, after it was shown
    // again.
    KillTweens(canvasGroup());
    canvasGroup().SetAlpha(1);
    canvasGroup().blocksInput = true;
    object().SetActive(true);
}

Routine StarsStage::FillStarsAndDoAction(int starsCount, Action action) {
    // A second star tapped meanwhile would open a second stage over the first.
    canvasGroup().blocksInput = false;
    // An index of 2 fills three stars, begun at 0, 0.05 and 0.1 seconds; the action follows at
    // about 0.35, after the third wait and the final pause.
    for (int index = 0; index <= starsCount; ++index) {
        TweenRenderAlpha(EmptyStar(index), 0, kFillSeconds);
        TweenRenderAlpha(FilledStar(index), 1, kFillSeconds);
        co_await Seconds(kBetweenStars);
    }
    co_await Seconds(kAfterLastStar);
    action();
}

void StarsStage::HideStars() {
    TweenAlpha(canvasGroup(), 0, kHideSeconds).OnComplete([this] { object().SetActive(false); });
}

CanvasGroup& StarsStage::canvasGroup() {
    if (!_canvasGroup) _canvasGroup = object().Get<CanvasGroup>();
    return *_canvasGroup;
}

}  // namespace Tessarune::Dialogs
