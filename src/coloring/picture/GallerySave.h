#pragma once

#include <fmt/format.h>

#include "engine/base/Clock.h"

/// What the gallery saves of the image and of the video have in common.
namespace Tessarune::Coloring::GallerySave {

/// Seconds. Lets the button's pressed state show before the save holds the frame up.
inline constexpr float kDelay = 0.1f;

inline std::string FileNameForNow(std::string_view extension) {
    const LocalTime now = GetClock().LocalNow();
    const std::chrono::hh_mm_ss time(now - std::chrono::floor<std::chrono::days>(now));
    return fmt::format("{}-{}-{}.{}", time.hours().count(), time.minutes().count(), time.seconds().count(), extension);
}

}  // namespace Tessarune::Coloring::GallerySave
