#include "platform/desktop/DesktopGallery.h"

#include <fcntl.h>
#include <glib.h>

#include <signal.h>
#include <stdio.h>

#include <atomic>
#include <cerrno>
#include <regex>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/storage/FileDescriptor.h"

namespace Tessarune::Platform {
namespace {

Path UserFolder(GUserDirectory kind, std::string_view usualName) {
    const char* folder = g_get_user_special_dir(kind);
    return folder ? Path(folder) : Path(g_get_home_dir()) / usualName;
}

// Hidden, and named after the process, so that a later start can tell a dead save's file from a running one's.
const std::regex kUnfinishedName(R"(\..+\.(\d+)-\d+\.tmp)");

bool IsRunning(pid_t process) {
    return kill(process, 0) == 0 || errno != ESRCH;
}

bool IsUnsupported(int error) {
    return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EINVAL ||
           error == EXDEV;
}

[[noreturn]] void Fail(const Path& path) {
    throw FileError(fmt::format("Cannot save {}: {}", path.string(), std::generic_category().message(errno)), errno);
}

// Gives the whole file a name that was free; false when the name is taken. Only a link or a rename that refuses to
// replace can test and take a name in one step, so that two saves at once never share one.
bool TakeName(const Path& whole, const Path& name) {
    if (link(whole.c_str(), name.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    if (!IsUnsupported(errno)) Fail(name);
    // Some removable disks know no links.
    if (renameat2(AT_FDCWD, whole.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) return false;
    Fail(name);
}

Path SaveUnderFreeName(const Path& folder, const Path& name, std::string_view contents) {
    static std::atomic<unsigned> saveCount = 0;
    const Path whole = folder / fmt::format(".{}.{}-{}.tmp", name.string(), getpid(), ++saveCount);
    try {
        Files::Write(whole, contents);
        Path path = folder / name;
        for (int number = 2; !TakeName(whole, path); ++number) {
            path = folder / fmt::format("{} ({}){}", name.stem().string(), number, name.extension().string());
        }
        unlink(whole.c_str());
        const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!directory.IsOpen() || fsync(directory.number()) != 0) Fail(path);
        return path;
    } catch (const FileError&) {
        unlink(whole.c_str());
        throw;
    }
}

void Save(Path root, std::string album, std::string fileName, std::function<std::string()> readContents,
          const Owner& owner, Gallery::SaveCallback done) {
    auto write = [root = std::move(root), album = std::move(album), fileName = std::move(fileName),
                  readContents = std::move(readContents)] {
        try {
            return SaveUnderFreeName(root / Files::SafeName(album), Files::SafeName(fileName), readContents());
        } catch (const std::exception& error) {
            Log::Error("[Gallery] {}", error.what());
            return Path();
        }
    };
    GetWorkers().Run(owner, std::move(write), [done = std::move(done)](const Path& path) {
        if (done) done(!path.empty(), path);
    });
}

}  // namespace

void DesktopGallery::RemoveUnfinishedSaves(std::string album) {
    GetWorkers().Submit([folders = _folders, album = std::move(album)] {
        for (const Path& root : {folders.pictures, folders.videos}) {
            std::error_code error;
            for (std::filesystem::directory_iterator entry(root / album, error), end; !error && entry != end;
                 entry.increment(error)) {
                std::smatch match;
                const std::string name = entry->path().filename().string();
                if (!std::regex_match(name, match, kUnfinishedName)) continue;
                if (IsRunning(static_cast<pid_t>(std::stoll(match[1].str())))) continue;
                if (unlink(entry->path().c_str()) == 0) Log::Info("[Gallery] Removed the unfinished save {}", name);
            }
        }
    });
}

DesktopGallery::Folders DesktopGallery::UserFolders() {
    return {UserFolder(G_USER_DIRECTORY_PICTURES, "Pictures"), UserFolder(G_USER_DIRECTORY_VIDEOS, "Videos")};
}

void DesktopGallery::SaveImage(std::string png, std::string album, std::string fileName, const Owner& owner,
                               SaveCallback done) {
    auto contents = [png = std::move(png)]() mutable { return std::move(png); };
    Save(_folders.pictures, std::move(album), std::move(fileName), std::move(contents), owner, std::move(done));
}

void DesktopGallery::SaveVideo(const Path& video, std::string album, std::string fileName, const Owner& owner,
                               SaveCallback done) {
    auto contents = [video] { return Files::Read(video); };
    Save(_folders.videos, std::move(album), std::move(fileName), std::move(contents), owner, std::move(done));
}

}  // namespace Tessarune::Platform
