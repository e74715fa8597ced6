#pragma once

#include "engine/picture/VectorPicture.h"
#include "pack/Area.h"

namespace Tessarune::Pack {

/// The vertices, bounds and triangles of an area. The triangles wind clockwise, none has zero area, and they are as
/// plump as the outline allows, since long thin ones are slow to draw. Throws ImportError.
PictureShape Triangulate(const Area& area);

}  // namespace Tessarune::Pack
