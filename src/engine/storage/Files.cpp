/*
 * Replaces, extends and reads whole files with direct system calls, and turns each failed step
 * into a FileError. A replacement goes to a temporary file in the target's folder, which is synced
 * and renamed over the target before the folder itself is synced. Copies of damaged files and
 * writes under a free name build on that path, while additions go straight into the file and are
 * cut off again on failure. Reads and the steps of a write first ask a hook slot whether to
 * pretend a failure. The two slots and the counter for temporary names are shared by all threads.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <regex>
#include <utility>

#include "engine/base/Log.h"
#include "engine/storage/FileDescriptor.h"

namespace Tessarune::Files {
namespace {

// Leaves room under the file system's 255 bytes for our own endings and the temporary name.
constexpr std::size_t kLongestName = 200;

/// A test's hook. It is called with no lock held, and never again once Set has replaced it.
template <class Result, class... Arguments>
class HookSlot {
public:
    using Hook = std::function<Result(const Arguments&...)>;

    /// A value-initialised result when there is no hook.
    Result Call(const Arguments&... arguments) {
        // This copy keeps the hook alive if Set replaces it in mid-call, and its share in the use
        // count is what Set waits for.
        std::shared_ptr<const Hook> hook;
        {
            const std::scoped_lock lock(_mutex);
            hook = _hook;
        }
        if (!hook) return Result();
        // Lets go of the copy also when the hook throws; otherwise a waiting Set would not be
        // woken.
        const Release release{*this, hook};
        return (*hook)(arguments...);
    }

    void Set(Hook hook) {
        std::unique_lock lock(_mutex);
        // The new hook is in place before the wait, which gives up the lock, so calls that begin
        // meanwhile use the new one and only those already under way are waited for. A hook that
        // called Set on its own slot would wait here for itself.
        std::shared_ptr<const Hook> old =
            std::exchange(_hook, hook ? std::make_shared<const Hook>(std::move(hook)) : nullptr);
        // Every copy of a hook is made and let go under the lock, so the count is exact here.
        _callEnded.wait(lock, [&old] { return old.use_count() <= 1; });
        lock.unlock();
        // What the hook holds may read or write files as it goes.
        old.reset();
    }

private:
    struct Release {
        HookSlot& slot;
        std::shared_ptr<const Hook>& hook;
        ~Release() {
            // The count drops and the signal goes out under the lock that Set holds while it
            // checks the count, so the wake-up cannot slip in between its check and its sleep.
            const std::scoped_lock lock(slot._mutex);
            hook.reset();
            slot._callEnded.notify_all();
        }
    };

    std::mutex _mutex;
    std::condition_variable _callEnded;
    std::shared_ptr<const Hook> _hook;
};

/// Gives the error with which the step is to fail, or 0.
HookSlot<int, Path, WriteStep> writeFaults;
HookSlot<bool, Path> readFaults;

[[noreturn]] void Fail(std::string_view verb, const Path& path, int error) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)),
                    error);
}

void BeginStep(const Path& path, WriteStep step) {
    // A pretended fault throws before the step's own system call, which is then not made.
    if (const int error = writeFaults.Call(path, step)) Fail("write", path, error);
}

// Reads errno, so the call being checked must be the last one that could change it.
void CheckWrite(bool succeeded, const Path& path) {
    if (!succeeded) Fail("write", path, errno);
}

// Gives the whole file a name that was free; false when the name is taken. Only a link or a rename that refuses to
// replace can test and take a name in one step, so that two writes at once never share one.
bool TakeName(const Path& whole, const Path& name) {
    if (link(whole.c_str(), name.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    // Some removable disks know no links.
    const bool hasNoLinks = errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS ||
                            errno == EINVAL || errno == EXDEV;
    if (!hasNoLinks) Fail("write", name, errno);
    // Unlike the link, this also takes the temporary name away, so the caller's unlink then finds
    // nothing to remove.
    if (renameat2(AT_FDCWD, whole.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    Fail("write", name, errno);
}

/// The process that a temporary name belongs to, or nothing for any other name.
std::optional<pid_t> WriterOf(const std::string& name) {
    // The whole name must match: ".save.json.4711-3.tmp" gives 4711, while "save.json" gives
    // nothing.
    static const std::regex kTemporaryName(R"(\..+\.(\d+)-\d+\.tmp)");
    std::smatch match;
    if (!std::regex_match(name, match, kTemporaryName)) return std::nullopt;
    pid_t process = 0;
    const std::string digits = match[1].str();
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    // A number too large for pid_t comes back as an error. Zero is refused because kill would take
    // it for the caller's whole process group.
    if (error != std::errc() || end != digits.data() + digits.size() || process <= 0) return std::nullopt;
    return process;
}

bool IsRunning(pid_t process) {
    // Signal 0 sends nothing and only asks whether the process exists. An error other than ESRCH,
    // such as EPERM for another user's process, counts as running, so its file stays.
    return kill(process, 0) == 0 || errno != ESRCH;
}

/// Returns the folder.
Path MakeFolderOf(const Path& path) {
    // A bare name such as "save.json" has an empty parent path, which could be neither created nor
    // opened.
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("write", path, error.value());
    return folder;
}

void WriteAll(const FileDescriptor& file, const Path& path, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file.number(), contents.data(), contents.size());
        // A signal that arrives before any byte is written gives -1 with EINTR, and the same bytes
        // are tried again. A short write drops only what was taken: if 4 of 10 bytes went, the
        // next round offers the other 6.
        CheckWrite(written >= 0 || errno == EINTR, path);
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

void WriteTemporary(const Path& temporary, const Path& path, std::string_view contents, Access access) {
    BeginStep(path, WriteStep::Create);
    // The umask may still clear bits of either mode. The rename brings the new file's mode along,
    // so the target ends up with this one and not with that of the file it replaces.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    CheckWrite(file.IsOpen(), path);

    BeginStep(path, WriteStep::Write);
    WriteAll(file, path, contents);

    BeginStep(path, WriteStep::Sync);
    // Must come before the rename: otherwise the new name could reach the disk ahead of the
    // contents, and a crash could leave an incomplete file under it.
    CheckWrite(fsync(file.number()) == 0, path);
}

}  // namespace

}  // namespace Tessarune::Files

namespace Tessarune {

bool FileError::IsNoRoom() const {
    return error == ENOSPC || error == EDQUOT;
}

}  // namespace Tessarune

namespace Tessarune::Files {

// Stops the build on a platform where the number written out in the header is not ENOSPC.
static_assert(kNoRoomError == ENOSPC);

Path TemporaryName(const Path& path) {
    // The process number keeps programs apart, and the counter keeps apart the writes within one,
    // also on several threads: ".save.json.4711-1.tmp" is followed by ".save.json.4711-2.tmp".
    static std::atomic<unsigned> count = 0;
    return path.parent_path() / fmt::format(".{}.{}-{}.tmp", path.filename().string(), getpid(), ++count);
}

void SyncFolder(const Path& folder, const Path& file) {
    // A new name is an entry in the folder, so syncing the file alone does not secure it.
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    CheckWrite(directory.IsOpen() && fsync(directory.number()) == 0, file);
}

void Write(const Path& path, std::string_view contents, Access access) {
    const Path folder = MakeFolderOf(path);

    // It lies in the target's own folder because a rename cannot cross from one file system to
    // another.
    const Path temporary = TemporaryName(folder / path.filename());
    try {
        WriteTemporary(temporary, path, contents, access);
        BeginStep(path, WriteStep::Rename);
        CheckWrite(rename(temporary.c_str(), path.c_str()) == 0, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }

    BeginStep(path, WriteStep::SyncFolder);
    SyncFolder(folder, path);
}

void Append(const Path& path, std::string_view contents) {
    const Path folder = MakeFolderOf(path);
    // Asked before the open, which creates the file. Only a new file adds an entry to the folder
    // and needs the folder synced at the end.
    const bool isNew = !Exists(path);
    BeginStep(path, WriteStep::Create);
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
    CheckWrite(file.IsOpen(), path);
    // The length to return to if the addition fails. O_APPEND puts the writes at the end whatever
    // the position is.
    const off_t before = lseek(file.number(), 0, SEEK_END);
    try {
        BeginStep(path, WriteStep::Write);
        WriteAll(file, path, contents);
        BeginStep(path, WriteStep::Sync);
        CheckWrite(fsync(file.number()) == 0, path);
    } catch (const FileError&) {
        // A half addition would spoil the next one too.
        if (before >= 0 && ftruncate(file.number(), before) != 0)
            Log::Warning("Cannot shorten {} again", path.string());
        throw;
    }
    if (!isNew) return;
    BeginStep(path, WriteStep::SyncFolder);
    SyncFolder(folder, path);
}

Path WriteUnderFreeName(const Path& path, std::string_view contents) {
    // The file is completed under this name first, so whichever free name it then takes shows
    // whole contents from the start.
    const Path whole = TemporaryName(path);
    try {
        Write(whole, contents);
        Path name = path;
        for (int number = 2; !TakeName(whole, name); ++number) {
            // The number is put on the original stem each time: "map.png" is followed by "map
            // (2).png" and then "map (3).png", not "map (2) (3).png".
            name =
                path.parent_path() / fmt::format("{} ({}){}", path.stem().string(), number, path.extension().string());
        }
        // After a link the file has two names, and this drops the temporary one.
        unlink(whole.c_str());
        SyncFolder(path.parent_path(), name);
        return name;
    } catch (const FileError&) {
        unlink(whole.c_str());
        throw;
    }
}

void RemoveUnfinishedWrites(const Path& folder) {
    namespace fs = std::filesystem;
    constexpr int kDeepestLevel = 2;
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    // An error, such as a missing folder, ends the sweep without an exception.
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        // Entries directly in the folder have depth 0. A file at depth 2 is still looked at, but a
        // folder there is not entered.
        if (entry.depth() == kDeepestLevel) entry.disable_recursion_pending();
        const std::optional<pid_t> writer = WriterOf(entry->path().filename().string());
        // This process is running too, so its own unfinished files are kept.
        if (!writer || IsRunning(*writer)) continue;
        if (unlink(entry->path().c_str()) == 0)
            Log::Info("Removed {}, left by a program that was stopped", entry->path().string());
    }
}

std::optional<std::string> ReadIfPresent(const Path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path, errno);
    if (readFaults.Call(path)) Fail("read", path, EIO);
    std::string contents;
    std::array<char, 1 << 16> buffer;
    while (true) {
        const ssize_t count = read(file.number(), buffer.data(), buffer.size());
        if (count == 0) return contents;
        // A folder can be opened for reading without an error; it fails here, at the first read,
        // with EISDIR.
        if (count < 0 && errno != EINTR) Fail("read", path, errno);
        if (count > 0) contents.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

std::string Read(const Path& path) {
    std::optional<std::string> contents = ReadIfPresent(path);
    if (!contents) Fail("read", path, ENOENT);
    return std::move(*contents);
}

std::optional<std::string> TryRead(const Path& path) {
    if (!Exists(path)) return std::nullopt;
    try {
        return Read(path);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

bool Exists(const Path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

bool KeepDamagedCopy(const Path& path) {
    try {
        const std::string contents = Read(path);
        Path copy = path.string() + ".damaged";
        for (int number = 2; Exists(copy); ++number) {
            // Without this, each call for the same damaged file would add another copy. A copy
            // that cannot be read compares as different, and the search goes on to the next name.
            if (TryRead(copy) == contents) return true;
            copy = fmt::format("{}.damaged-{}", path.string(), number);
        }
        Write(copy, contents);
        Log::Warning("{} cannot be used; a copy is kept as {}", path.string(), copy.filename().string());
        return true;
    } catch (const FileError& error) {
        Log::Error("{}; it is left as it is", error.what());
        return false;
    }
}

bool IsSafeName(std::string_view name) {
    // The explicit length keeps the NUL, at which the literal would otherwise end.
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string_view SafeName(std::string_view name) {
    if (!IsSafeName(name)) throw FileError(fmt::format("\"{}\" is not usable as a file name", name));
    return name;
}

void SetFaultHook(std::function<bool(const Path&, WriteStep)> hook, int error) {
    // Wrapped in the lambda below, an empty function would look like a hook and throw when called.
    if (!hook) return writeFaults.Set({});
    writeFaults.Set(
        [hook = std::move(hook), error](const Path& path, WriteStep step) { return hook(path, step) ? error : 0; });
}

void SetReadFaultHook(std::function<bool(const Path&)> hook) {
    readFaults.Set(std::move(hook));
}

}  // namespace Tessarune::Files
