#pragma once

#include <string>

#include "engine/base/Owner.h"

namespace Tessarune::RemoteAssetUtils {

/// Runs the action if the asset is on the device. Otherwise it shows the download dialog, which on success runs its
/// own `onSuccessDownloaded` and not this action.
void DownloadAssetOrDoActionIfAlreadyLoaded(const std::string& path, const Action& action);

}  // namespace Tessarune::RemoteAssetUtils
