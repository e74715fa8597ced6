#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tessarune {

using Path = std::filesystem::path;

/// Names the file and the reason.
struct FileError : std::runtime_error {
    explicit FileError(const std::string& what, int error = 0) : std::runtime_error(what), error(error) {}

    /// The system's error number, or 0 when the system did not give one.
    int error;

    /// Otherwise the folder or the disk cannot be written, or the reason is unknown.
    bool IsNoRoom() const;
};

/// Whole-file reads and writes. Contents are strings, whether text or not. Safe to call from any thread.
namespace Files {

enum class Access { Everyone, OwnerOnly };

/// The one way to write a file. Afterwards the file is the new one, whole and on the disk; after a failure or a crash
/// it is the old one, whole. Creates missing folders. Throws FileError.
void Write(const Path& path, std::string_view contents, Access access = Access::Everyone);

/// Removes the temporary files of writes whose program was killed, from the folder and two levels below it. Only for
/// a folder that nobody is writing to.
void RemoveUnfinishedWrites(const Path& folder);

/// Throws FileError.
std::string Read(const Path& path);

/// Nothing when the file is missing or unreadable.
std::optional<std::string> TryRead(const Path& path);

/// Nothing when there is no file. Throws FileError when something is there that cannot be read (a folder in its place,
/// a file without permission, a failing disk): such a file is not damaged, only out of reach for now.
std::optional<std::string> ReadIfPresent(const Path& path);

/// True for a file, false for a folder or nothing.
bool Exists(const Path& path);

/// Copies a file that cannot be used to a free name beside it ("x.damaged", "x.damaged-2", ...) so that the next
/// write does not destroy it. A copy with the same contents is not made twice. False, and logged, when no copy could
/// be made: then nothing may write over the file.
[[nodiscard]] bool KeepDamagedCopy(const Path& path);

/// The one check for a name from outside that is about to become a piece of a path: not empty, ".", "..", overlong,
/// or holding a separator or NUL.
bool IsSafeName(std::string_view name);

/// Returns the name if it is safe, and throws FileError otherwise.
std::string_view SafeName(std::string_view name);

constexpr int kNoRoomError = 28;  // ENOSPC, without the C header in every includer

enum class WriteStep { Create, Write, Sync, Rename, SyncFolder };

/// For tests: a write fails with the error, by default that of a full disk, at any step for which the hook returns
/// true. Empty removes it. The hook runs on the writing thread, and may hold that write back.
void SetFaultHook(std::function<bool(const Path&, WriteStep)> hook, int error = kNoRoomError);

/// For tests: reading a file fails as on a failing disk when the hook returns true for it. Empty removes it.
void SetReadFaultHook(std::function<bool(const Path&)> hook);

}  // namespace Files
}  // namespace Tessarune
