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

/// The one way to add to the end of a file, for logs that grow a line at a time: the addition is on the disk when this
/// returns, and a crash can cut only the addition short. Creates the file and missing folders. Throws FileError.
void Append(const Path& path, std::string_view contents);

/// Writes the file under the first free name: the path itself, else "name (2).ext", "name (3).ext" and so on. Never
/// replaces a file, also when two such writes run at once. Returns the name taken. Throws FileError.
Path WriteUnderFreeName(const Path& path, std::string_view contents);

/// The name under which a file is made before it takes its own: hidden, beside it, and carrying the number of this
/// process, so that a later start can tell what a killed program left from what a running one is still writing. Every
/// temporary file has such a name, and the sweep below knows no other.
Path TemporaryName(const Path& path);

/// Makes the renames and links of the folder last through a crash. Throws FileError naming the file.
void SyncFolder(const Path& folder, const Path& file);

/// Removes the temporary files of programs that are no longer running from the folder and two levels below it. A name
/// that carries no number a process can have is not ours and stays.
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

// For tests. Both hooks keep one contract. A hook runs on the thread that reads or writes, holding no lock of the
// file functions, so that it may read or write files itself and may hold its own operation back without holding back
// any other; it may therefore run on several threads at once. Once the call that replaces or removes it has returned,
// it is never called again, so it may refer to what lives only until then. A hook must not set hooks itself.

/// A write fails with the error, by default that of a full disk, at any step for which the hook returns true. Empty
/// removes it.
void SetFaultHook(std::function<bool(const Path&, WriteStep)> hook, int error = kNoRoomError);

/// Reading a file fails as on a failing disk when the hook returns true for it. Empty removes it.
void SetReadFaultHook(std::function<bool(const Path&)> hook);

}  // namespace Files
}  // namespace Tessarune
