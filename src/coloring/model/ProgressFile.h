#pragma once

#include <string>
#include <string_view>

#include "coloring/model/FreeModePreservationData.h"

/// The text of a picture's progress file: compact JSON with its members in a fixed order.
namespace Tessarune::Coloring::ProgressFile {

std::string Write(const FreeModePreservationData& record);

/// Members that are missing take their defaults and unknown ones are ignored; whether the record fits a picture is
/// not checked here. Throws for a text that is no JSON or has a member of the wrong type.
FreeModePreservationData Read(std::string_view text);

}  // namespace Tessarune::Coloring::ProgressFile
