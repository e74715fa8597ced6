#pragma once

#include <optional>
#include <string>

#include "engine/image/Image.h"
#include "engine/picture/VectorPicture.h"

namespace Tessarune::Pack {

inline constexpr int kThumbnailSide = 512;

/// What lies behind and in front of a picture's regions, bottom first.
struct Dressing {
    Color32 backColor = kBlack;
    std::optional<VectorPicture> back;
    std::optional<Image> rasterBack;
    std::optional<Image> rasterFront;
};

/// The picture before its first fill: the largest square of it, moved by `offset` along its longer side.
Image DrawThumbnail(const VectorPicture& picture, const Dressing& dressing, float offset);

/// A PNG without alpha that is as small as we can make it: it is written once and downloaded often.
std::string EncodeThumbnail(const Image& image);

}  // namespace Tessarune::Pack
