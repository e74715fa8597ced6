/*
 * Puts a list of paths that must not be written in front of the file functions. A path joins it
 * when a read fails for another reason than a missing file, or when a damaged file could not be
 * copied. From then on reads give nothing, and writes do nothing and report no error. The list is
 * shared by all objects, guarded by one mutex and emptied by the engine's reset.
 */
#include "engine/storage/PlayerFile.h"

#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/ResetWithEngine.h"

namespace Tessarune {
namespace {

std::mutex leftAloneMutex;
/// Of this run: a game started again in the same process, as tests do, reads them again.
std::set<Path> leftAlone;

const ResetWithEngine reset([] {
    const std::scoped_lock lock(leftAloneMutex);
    leftAlone.clear();
});

}  // namespace

std::optional<std::string> PlayerFile::Read() {
    if (isLeftAlone()) return std::nullopt;
    try {
        return Files::ReadIfPresent(_path);
    } catch (const FileError& error) {
        LeaveAlone(error);
        return std::nullopt;
    }
}

void PlayerFile::SetAsideDamaged() {
    // With a copy kept, the path stays off the list and the next write may replace the file.
    if (Files::KeepDamagedCopy(_path)) return;
    const std::scoped_lock lock(leftAloneMutex);
    leftAlone.insert(_path);
}

bool PlayerFile::isLeftAlone() const {
    const std::scoped_lock lock(leftAloneMutex);
    return leftAlone.contains(_path);
}

void PlayerFile::Write(std::string_view contents, Files::Access access) {
    if (!isLeftAlone()) Files::Write(_path, contents, access);
}

void PlayerFile::Append(std::string_view contents) {
    if (!isLeftAlone()) Files::Append(_path, contents);
}

void PlayerFile::LeaveAlone(const FileError& error) {
    Log::Error("{}; it is left as it is, and nothing is written over it this time", error.what());
    const std::scoped_lock lock(leftAloneMutex);
    leftAlone.insert(_path);
}

}  // namespace Tessarune
