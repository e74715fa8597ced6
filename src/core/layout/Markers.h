#pragma once

#include "engine/scene/Component.h"

/// Types without behaviour, by which a scene can mark an object or an asset.
namespace Tessarune {

class RefreshingCommunityIcon : public Component {};
class TestCompression : public Component {};
class SVGDebugMesh : public Component {};
struct PaletteGenerator {};

}  // namespace Tessarune
