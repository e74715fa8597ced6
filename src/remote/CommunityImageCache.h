#pragma once

#include "engine/storage/Files.h"

/// The community pictures downloaded since the menu was last left, on the disk. Their names come from the server; one
/// that is unsafe as a piece of a path is never in the cache.
namespace Tessarune::Remote::CommunityImageCache {

/// Of a community picture that the game shows. Players' games publish 640×640, and a small file can describe a picture
/// that takes hundreds of megabytes to decode, so a larger one is refused from its header wherever it comes from.
inline constexpr int kLargestPictureSide = 1024;

/// The file of a cached picture, to be read with ReadPngFile.
std::optional<Path> Find(std::string_view pictureId, std::string_view fileName);

/// Writes on a worker, so the picture is found a few frames later. A failure is logged.
void Store(std::string_view pictureId, std::string_view fileName, std::string png);

void Clear();

}  // namespace Tessarune::Remote::CommunityImageCache
