#pragma once

#include "engine/storage/Files.h"

/// Hands a picture or a video to another app, with the game's name and link.
namespace Tessarune::ShareUtils {

/// With a package name, that app is the only one offered.
void Share(const Path& pathToFile, const std::string& androidPackageName = {});

/// Falls back to the share sheet when the app is not installed. Failures are logged.
void ShareToTikTok(const Path& filePath);
bool IsTikTokInstalledAndroid();

bool IsFileMP4(const Path& filePath);
bool IsFilePNG(const Path& filePath);

}  // namespace Tessarune::ShareUtils
