#pragma once

#include "engine/picture/VectorPicture.h"

namespace Tessarune {

/// A square picture of rounded tiles with lines between them, numbered row by row from the lower left. A tile has
/// about as many triangles as a region of our most detailed art.
VectorPicture MakeGridPicture(int columns, int rows);

}  // namespace Tessarune
