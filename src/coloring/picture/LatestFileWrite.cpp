#include "coloring/picture/LatestFileWrite.h"

#include <map>
#include <mutex>

namespace Tessarune::Coloring {
namespace {

struct Claims {
    /// Guards only the map, so that a claim never waits for a write.
    std::mutex mutex;
    std::map<Path, std::uint64_t> latest;
    std::uint64_t count = 0;
    /// One write at a time, so that a claim that is checked and then writes is not overtaken.
    std::mutex writing;
};

Claims& TheClaims() {
    static Claims claims;
    return claims;
}

}  // namespace

LatestFileWrite LatestFileWrite::Claim(Path path) {
    Claims& claims = TheClaims();
    const std::scoped_lock lock(claims.mutex);
    const std::uint64_t claim = ++claims.count;
    claims.latest[path] = claim;
    return {std::move(path), claim};
}

std::string LatestFileWrite::Write(std::string_view contents) const {
    Claims& claims = TheClaims();
    const std::scoped_lock writing(claims.writing);
    {
        const std::scoped_lock lock(claims.mutex);
        if (claims.latest.at(_path) != _claim) return {};
    }
    try {
        Files::Write(_path, contents);
        return {};
    } catch (const FileError& error) {
        return error.what();
    }
}

}  // namespace Tessarune::Coloring
