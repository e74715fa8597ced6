#pragma once

#include <string>

#include "engine/picture/VectorPicture.h"

namespace Tessarune::Pack {

/// The whole picture as one line of JSON.
std::string DescribePicture(const VectorPicture& picture);

}  // namespace Tessarune::Pack
