/*
 * Runs one card from Begin to Close. Begin keeps the events and starts the countdown routine for a
 * rewarded card; Close destroys the card and then reports through those events, the reward before
 * the closing.
 */
#include "services/screens/AdCard.h"

#include <cmath>

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Tessarune {

void AdCard::Begin(Platform::FullScreenAdKind kind, Platform::FullScreenAdEvents events) {
    _events = std::move(events);
    if (kind == Platform::FullScreenAdKind::Rewarded) StartRoutine(CountDown());
}

Routine AdCard::CountDown() {
    countdown->SetActive(true);
    for (float elapsed = 0; elapsed < kRewardSeconds;) {
        // Rounded up, so the label starts at 5 and never reads 0: with 4.2 seconds elapsed, 0.8
        // remain and it shows 1.
        secondsLeft->SetText(std::to_string(static_cast<int>(std::ceil(kRewardSeconds - elapsed))));
        progressBar->SetFillAmount(elapsed / kRewardSeconds);
        co_await NextFrame();
        // The reward is for a card that was seen: a hidden game's time does not count.
        if (!GetApplication().isInBackground) elapsed += DeltaTime();
    }
    _hasEarnedReward = true;
    countdown->SetActive(false);
    collectButton->SetActive(true);
}

void AdCard::Close() {
    const Platform::FullScreenAdEvents events = std::exchange(_events, {});
    object().DestroyNow();
    if (_hasEarnedReward && events.onRewarded) events.onRewarded();
    if (events.onClosed) events.onClosed();
}

void AdCard::OnUpdate() {
    if (GetInput().TakeKey(Key::Back)) Close();
}

}  // namespace Tessarune
