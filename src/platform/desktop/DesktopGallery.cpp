/*
 * Saves images and videos into album folders on a worker and reports back through the owner's
 * callback. Both kinds of save pass a function that yields the bytes to one shared routine, so
 * they differ only in root folder and source.
 */
#include "platform/desktop/DesktopGallery.h"

#include <glib.h>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"

namespace Tessarune::Platform {
namespace {

Path UserFolder(GUserDirectory kind, std::string_view usualName) {
    // GLib returns null for a folder the user's desktop has not set up; the usual name under the
    // home folder then stands in.
    const char* folder = g_get_user_special_dir(kind);
    return folder ? Path(folder) : Path(g_get_home_dir()) / usualName;
}

void Save(Path root, std::string album, std::string fileName, std::function<std::string()> readContents,
          const Owner& owner, Gallery::SaveCallback done) {
    auto write = [root = std::move(root), album = std::move(album), fileName = std::move(fileName),
                  readContents = std::move(readContents)] {
        try {
            return Files::WriteUnderFreeName(root / Files::SafeName(album) / Files::SafeName(fileName), readContents());
        } catch (const std::exception& error) {
            // An empty path stands for failure: the callback then gets false and that empty path,
            // while the reason goes only to the log.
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
    // The job copies the folders, so it does not need the gallery to stay alive.
    GetWorkers().Submit([folders = _folders, album = std::move(album)] {
        for (const Path& root : {folders.pictures, folders.videos}) Files::RemoveUnfinishedWrites(root / album);
    });
}

DesktopGallery::Folders DesktopGallery::UserFolders() {
    return {UserFolder(G_USER_DIRECTORY_PICTURES, "Pictures"), UserFolder(G_USER_DIRECTORY_VIDEOS, "Videos")};
}

void DesktopGallery::SaveImage(std::string png, std::string album, std::string fileName, const Owner& owner,
                               SaveCallback done) {
    // Moves the bytes out instead of copying them, so this function can deliver them only once.
    auto contents = [png = std::move(png)]() mutable { return std::move(png); };
    Save(_folders.pictures, std::move(album), std::move(fileName), std::move(contents), owner, std::move(done));
}

void DesktopGallery::SaveVideo(const Path& video, std::string album, std::string fileName, const Owner& owner,
                               SaveCallback done) {
    // The video is read on the worker, so its file must stay in place until the save is done.
    auto contents = [video] { return Files::Read(video); };
    Save(_folders.videos, std::move(album), std::move(fileName), std::move(contents), owner, std::move(done));
}

}  // namespace Tessarune::Platform
