#include "remote/CommunityImageCache.h"

#include <mutex>

#include "core/session/Pathes.h"
#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace Tessarune::Remote::CommunityImageCache {
namespace {

/// Players' games publish 640×640, and a small file can describe a picture that takes hundreds of megabytes to
/// decode, so a larger one is refused from its header wherever it comes from.
constexpr int kLargestPictureSide = 1024;

/// A clear drops the writes queued before it, and waits only for one that is under way. Waiting for the workers
/// instead would also wait for whatever else they do, such as a long video, with the game frozen.
struct Writes {
    std::mutex mutex;
    std::uint64_t clears = 0;
};

Writes& GetWrites() {
    static Writes writes;
    return writes;
}

std::optional<Path> PathOf(std::string_view pictureId, std::string_view fileName) {
    if (!Files::IsSafeName(pictureId) || !Files::IsSafeName(fileName)) return std::nullopt;
    return Pathes::GetPathToCachedCommunityImage(pictureId, fileName);
}

}  // namespace

WebRequest Download(std::string url, double timeout) {
    return WebRequest({.url = std::move(url),
                       .timeout = timeout,
                       .decodesImage = true,
                       .largestImageSide = kLargestPictureSide,
                       .isOneOfMany = true});
}

PictureRead Read(Path file) {
    return ReadPngFile(std::move(file), kLargestPictureSide);
}

std::optional<Path> Find(std::string_view pictureId, std::string_view fileName) {
    const std::optional<Path> path = PathOf(pictureId, fileName);
    return path && Files::Exists(*path) ? path : std::nullopt;
}

void Store(std::string_view pictureId, std::string_view fileName, std::string png) {
    const std::optional<Path> path = PathOf(pictureId, fileName);
    if (!path || png.empty()) return;
    const std::uint64_t clears = [] {
        const std::scoped_lock lock(GetWrites().mutex);
        return GetWrites().clears;
    }();
    GetWorkers().Submit([path = *path, png = std::move(png), clears] {
        const std::scoped_lock lock(GetWrites().mutex);
        if (GetWrites().clears != clears) return;
        try {
            Files::Write(path, png);
        } catch (const FileError& error) {
            Log::Warning("A community picture was not cached. {}", error.what());
        }
    });
}

void Clear() {
    const std::scoped_lock lock(GetWrites().mutex);
    ++GetWrites().clears;
    std::error_code error;
    std::filesystem::remove_all(Pathes::GetPathToCommunityImagesDirectory(), error);
    if (error) Log::Warning("The community picture cache was not cleared. {}", error.message());
}

}  // namespace Tessarune::Remote::CommunityImageCache
