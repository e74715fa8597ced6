#pragma once

#include "engine/storage/Files.h"

/// Where the game's files lie in the data folder. A name that could lead out of its folder throws FileError.
namespace Tessarune::Pathes {

Path PathToColoredData();
Path PathToRatedImagesData();
Path PathToPublishedImagesData();

/// The catalogue as it was last downloaded.
Path PathToLocalTags();
Path PathToLocalData();

Path GetPathToPreviewByNumbers(int categoryId, std::string_view name);
Path GetPathToPreviewFreeMode(int categoryId, std::string_view name);

// Of the picture in GameSessionData
Path GetPathToCurrentPreviewByNumbers();
Path GetPathToCurrentPreviewFreeMode();
Path GetPathToDataByNumbers();
Path GetPathToDataFreeMode();
Path GetPathToCurrentDirectory();

Path GetPathToShareImage();
Path GetPathToShareVideo();

Path GetPathToCommunityImagesDirectory();
Path GetPathToCachedCommunityImage(std::string_view pictureId, std::string_view fileName);

// Keys in the remote asset catalogue
std::string GetPictureRemoteAssetPath(int categoryId, std::string_view name);
std::string GetPreviewRemoteAssetPath(int categoryId, std::string_view name);

}  // namespace Tessarune::Pathes
