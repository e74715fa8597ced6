#pragma once

#include <fmt/format.h>

#include "engine/base/Clock.h"
#include "engine/base/Event.h"
#include "engine/base/Owner.h"

/// What the gallery saves of the image and of the video have in common.
namespace Tessarune::Coloring::GallerySave {

/// Seconds. Lets the button's pressed state show before the save holds the frame up.
inline constexpr float kDelay = 0.1f;

/// Says how a save ended, when the finish screen that would have said it has gone.
void AnnounceAfterTheFinishScreen(bool success);

/// Says how a save ended: through the events of the object that started it while that object is there, or else with
/// AnnounceAfterTheFinishScreen.
template <class Starter>
void Announce(const Handle<Starter>& starter, Event<> Starter::*onSuccess, Event<> Starter::*onFailure, bool success) {
    if (!starter) return AnnounceAfterTheFinishScreen(success);
    (starter.get()->*(success ? onSuccess : onFailure))();
}

inline std::string FileNameForNow(std::string_view extension) {
    const LocalTime now = GetClock().LocalNow();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{}-{}-{}.{}", time.hours().count(), time.minutes().count(), time.seconds().count(), extension);
}

}  // namespace Tessarune::Coloring::GallerySave
