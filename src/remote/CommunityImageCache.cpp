#include "remote/CommunityImageCache.h"

#include "core/session/Pathes.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace Tessarune::Remote::CommunityImageCache {
namespace {

std::optional<Path> PathOf(std::string_view pictureId, std::string_view fileName) {
    if (!Files::IsSafeName(pictureId) || !Files::IsSafeName(fileName)) return std::nullopt;
    return Pathes::GetPathToCachedCommunityImage(pictureId, fileName);
}

}  // namespace

std::optional<Path> Find(std::string_view pictureId, std::string_view fileName) {
    const std::optional<Path> path = PathOf(pictureId, fileName);
    return path && Files::Exists(*path) ? path : std::nullopt;
}

void Store(std::string_view pictureId, std::string_view fileName, std::string png) {
    const std::optional<Path> path = PathOf(pictureId, fileName);
    if (!path || png.empty()) return;
    GetWorkers().Submit([path = *path, png = std::move(png)] {
        try {
            Files::Write(path, png);
        } catch (const FileError& error) {
            Log::Warning("A community picture was not cached. {}", error.what());
        }
    });
}

void Clear() {
    // A write that is still queued would bring the folder back.
    GetWorkers().Wait();
    std::error_code error;
    std::filesystem::remove_all(Pathes::GetPathToCommunityImagesDirectory(), error);
    if (error) Log::Warning("The community picture cache was not cleared. {}", error.message());
}

}  // namespace Tessarune::Remote::CommunityImageCache
