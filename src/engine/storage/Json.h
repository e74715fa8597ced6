#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Tessarune {

/// Member order is part of our file formats. Source files include <nlohmann/json.hpp> to use it.
using Json = nlohmann::ordered_json;

}  // namespace Tessarune
