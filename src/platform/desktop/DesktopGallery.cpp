#include "platform/desktop/DesktopGallery.h"

#include <fcntl.h>
#include <glib.h>

#include <cerrno>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/storage/FileDescriptor.h"

namespace Tessarune::Platform {
namespace {

Path UserFolder(GUserDirectory kind, std::string_view usualName) {
    const char* folder = g_get_user_special_dir(kind);
    return folder ? Path(folder) : Path(g_get_home_dir()) / usualName;
}

// Creating the file is the only test for a free name that two saves at once cannot both pass.
Path ClaimFreeName(const Path& folder, const Path& name) {
    std::filesystem::create_directories(folder);
    Path path = folder / name;
    for (int number = 2;; ++number) {
        if (FileDescriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)).IsOpen()) return path;
        if (errno != EEXIST) throw std::system_error(errno, std::generic_category(), path);
        path = folder / fmt::format("{} ({}){}", name.stem().string(), number, name.extension().string());
    }
}

void Save(Path root, std::string album, std::string fileName, std::function<std::string()> readContents,
          const Owner& owner, Gallery::SaveCallback done) {
    auto write = [root = std::move(root), album = std::move(album), fileName = std::move(fileName),
                  readContents = std::move(readContents)] {
        Path path;
        try {
            const std::string contents = readContents();
            path = ClaimFreeName(root / Files::SafeName(album), Files::SafeName(fileName));
            Files::Write(path, contents);
            return path;
        } catch (const std::exception& error) {
            Log::Error("[Gallery] {}", error.what());
            if (!path.empty()) unlink(path.c_str());
            return Path();
        }
    };
    GetWorkers().Run(owner, std::move(write), [done = std::move(done)](const Path& path) {
        if (done) done(!path.empty(), path);
    });
}

}  // namespace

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
