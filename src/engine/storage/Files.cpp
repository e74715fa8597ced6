#include "engine/storage/Files.h"

#include <fcntl.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <regex>

#include "engine/base/Log.h"
#include "engine/storage/FileDescriptor.h"

namespace Tessarune::Files {
namespace {

// Leaves room under the file system's 255 bytes for our own endings and the temporary name.
constexpr std::size_t kLongestName = 200;

std::mutex faultMutex;
std::function<bool(const Path&, WriteStep)> faultHook;
std::function<bool(const Path&)> readFaultHook;
int faultError = ENOSPC;

[[noreturn]] void Fail(std::string_view verb, const Path& path, int error) {
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(error)),
                    error);
}

void BeginStep(const Path& path, WriteStep step) {
    std::function<bool(const Path&, WriteStep)> hook;
    int error = 0;
    {
        const std::scoped_lock lock(faultMutex);
        hook = faultHook;
        error = faultError;
    }
    // Called outside the lock, so that a hook that holds one write back holds back no other.
    if (hook && hook(path, step)) Fail("write", path, error);
}

bool ReadShouldFail(const Path& path) {
    const std::scoped_lock lock(faultMutex);
    return readFaultHook && readFaultHook(path);
}

void CheckWrite(bool succeeded, const Path& path) {
    if (!succeeded) Fail("write", path, errno);
}

void WriteTemporary(const Path& temporary, const Path& path, std::string_view contents, Access access) {
    BeginStep(path, WriteStep::Create);
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
    const FileDescriptor file(open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    CheckWrite(file.IsOpen(), path);

    BeginStep(path, WriteStep::Write);
    while (!contents.empty()) {
        const ssize_t written = write(file.number(), contents.data(), contents.size());
        CheckWrite(written >= 0 || errno == EINTR, path);
        if (written > 0) contents.remove_prefix(static_cast<std::size_t>(written));
    }

    BeginStep(path, WriteStep::Sync);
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

static_assert(kNoRoomError == ENOSPC);

void Write(const Path& path, std::string_view contents, Access access) {
    const Path folder = path.has_parent_path() ? path.parent_path() : Path(".");
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Fail("write", path, error.value());

    static std::atomic<unsigned> writeCount = 0;
    const Path temporary = folder / fmt::format(".{}.{}-{}.tmp", path.filename().string(), getpid(), ++writeCount);
    try {
        WriteTemporary(temporary, path, contents, access);
        BeginStep(path, WriteStep::Rename);
        CheckWrite(rename(temporary.c_str(), path.c_str()) == 0, path);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }

    BeginStep(path, WriteStep::SyncFolder);
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    CheckWrite(directory.IsOpen() && fsync(directory.number()) == 0, path);
}

void RemoveUnfinishedWrites(const Path& folder) {
    namespace fs = std::filesystem;
    constexpr int kDeepestLevel = 2;
    const std::regex temporaryName(R"(\..+\.\d+-\d+\.tmp)");
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (entry.depth() == kDeepestLevel) entry.disable_recursion_pending();
        if (std::regex_match(entry->path().filename().string(), temporaryName)) unlink(entry->path().c_str());
    }
}

std::optional<std::string> ReadIfPresent(const Path& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.IsOpen() && errno == ENOENT) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path, errno);
    if (ReadShouldFail(path)) Fail("read", path, EIO);
    std::string contents;
    std::array<char, 1 << 16> buffer;
    while (true) {
        const ssize_t count = read(file.number(), buffer.data(), buffer.size());
        if (count == 0) return contents;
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
    constexpr std::string_view kForbidden("/\\\0", 3);
    return !name.empty() && name.size() <= kLongestName && name != "." && name != ".." &&
           name.find_first_of(kForbidden) == std::string_view::npos;
}

std::string_view SafeName(std::string_view name) {
    if (!IsSafeName(name)) throw FileError(fmt::format("\"{}\" is not usable as a file name", name));
    return name;
}

void SetFaultHook(std::function<bool(const Path&, WriteStep)> hook, int error) {
    const std::scoped_lock lock(faultMutex);
    faultHook = std::move(hook);
    faultError = error;
}

void SetReadFaultHook(std::function<bool(const Path&)> hook) {
    const std::scoped_lock lock(faultMutex);
    readFaultHook = std::move(hook);
}

}  // namespace Tessarune::Files
