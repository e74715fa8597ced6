/*
 * Composes the game's file paths from the application's data folder. The files of a picture lie in
 * a subfolder named after its collection number, where the suffix alone tells the mode and the
 * kind of file apart. The functions for the current picture take number and name from
 * GameSessionData, so both must be set before the call.
 */
#include "core/session/Pathes.h"

#include <fmt/core.h>

#include "core/catalogue/Item.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Application.h"

namespace Tessarune::Pathes {
namespace {

const Path& DataFolder() {
    return GetApplication().dataFolder;
}

// Category 12, name cat and suffix _free.png give 12/cat_free.png in the data folder. Only the
// name goes through SafeName, because the suffixes are literals in this file and a number holds no
// separator.
Path PictureFile(int categoryId, std::string_view name, std::string_view suffix) {
    return DataFolder() / std::to_string(categoryId) / fmt::format("{}{}", Files::SafeName(name), suffix);
}

const std::string& CurrentName() {
    // Without this, the paths of the current picture would have no name to build on. The reference
    // returned below points into the shared item, so use it before GameSessionData::Item changes.
    if (!GameSessionData::Item) throw FileError("No picture is open");
    return GameSessionData::Item->itemName;
}

}  // namespace

Path PathToColoredData() {
    return DataFolder() / "cdata.cd";
}

Path PathToRatedImagesData() {
    return DataFolder() / "rated_img_data.json";
}

Path PathToPublishedImagesData() {
    return DataFolder() / "published_img_data.json";
}

Path PathToLocalTags() {
    return DataFolder() / "my_tags.xml";
}

Path PathToLocalData() {
    return DataFolder() / "my_data.xml";
}

Path GetPathToPreviewByNumbers(int categoryId, std::string_view name) {
    return PictureFile(categoryId, name, ".png");
}

Path GetPathToPreviewFreeMode(int categoryId, std::string_view name) {
    return PictureFile(categoryId, name, "_free.png");
}

Path GetPathToCurrentPreviewByNumbers() {
    return GetPathToPreviewByNumbers(GameSessionData::CollectionId, CurrentName());
}

Path GetPathToCurrentPreviewFreeMode() {
    return GetPathToPreviewFreeMode(GameSessionData::CollectionId, CurrentName());
}

Path GetPathToDataByNumbers() {
    return PictureFile(GameSessionData::CollectionId, CurrentName(), ".txt");
}

Path GetPathToDataFreeMode() {
    return PictureFile(GameSessionData::CollectionId, CurrentName(), "_free.txt");
}

// Needs only the number, so unlike the other functions for the current picture it does not throw
// when none is open.
Path GetPathToCurrentDirectory() {
    return DataFolder() / std::to_string(GameSessionData::CollectionId);
}

Path GetPathToShareImage() {
    return DataFolder() / "share_image.png";
}

Path GetPathToShareVideo() {
    return DataFolder() / "share_video.mp4";
}

Path GetPathToCommunityImagesDirectory() {
    return DataFolder() / "CommunityImages";
}

// The id becomes a folder and the file name a file in it, so each is checked on its own.
Path GetPathToCachedCommunityImage(std::string_view pictureId, std::string_view fileName) {
    return fmt::format("{}/{}/{}", GetPathToCommunityImagesDirectory().string(), Files::SafeName(pictureId),
                       Files::SafeName(fileName));
}

// A key and not a path on the device, so the name goes in unchanged and the separator is a forward
// slash on every platform: 12 and cat give 12/cat.asset.
std::string GetPictureRemoteAssetPath(int categoryId, std::string_view name) {
    return fmt::format("{}/{}.asset", categoryId, name);
}

std::string GetPreviewRemoteAssetPath(int categoryId, std::string_view name) {
    return fmt::format("Previews/{}/{}.png", categoryId, name);
}

}  // namespace Tessarune::Pathes
