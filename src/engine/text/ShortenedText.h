#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextLayout.h"

namespace Tessarune {

/// The text as it is when it fits in `maxWidth` ems on one line; otherwise its two ends with "…" between them, as
/// much of each as fits, so that both the start of a path and the name at its end stay readable. Whole characters
/// only.
std::string ShortenedInTheMiddle(std::string_view text, FontFace face, float maxWidth);

}  // namespace Tessarune
