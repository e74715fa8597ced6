#pragma once

#include "engine/image/ReadPngFile.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"

/// The community pictures downloaded since the menu was last left, on the disk, and the one way to download or read
/// such a picture, which holds it to what a player's picture can be. Their names come from the server; one that is
/// unsafe as a piece of a path is never in the cache.
namespace Tessarune::Remote::CommunityImageCache {

/// A player's picture from the community server, as received: at most a picture of the largest size that the game
/// shows, and one of many, which share a few of the host's connections. `timeout` 0 leaves the usual limits alone.
WebRequest Download(std::string url, double timeout);

using PictureRead = decltype(ReadPngFile(Path()));
/// A community picture from the cache, or the player's own from their files, held to the same size.
PictureRead Read(Path file);

/// The file of a cached picture, to be read with Read.
std::optional<Path> Find(std::string_view pictureId, std::string_view fileName);

/// Writes on a worker, so the picture is found a few frames later. A failure is logged.
void Store(std::string_view pictureId, std::string_view fileName, std::string png);

void Clear();

}  // namespace Tessarune::Remote::CommunityImageCache
