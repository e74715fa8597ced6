/*
 * Passes files to other apps, either through the platform's share sheet or straight to the
 * short-video app. ShareToTikTok is the guarded way in: it logs any standard exception thrown by
 * HandToTikTok, which chooses between the direct route and the sheet. Share itself catches
 * nothing.
 */
#include "core/utils/ShareUtils.h"

#include "core/GameManager.h"
#include "engine/base/Strings.h"
#include "platform/Device.h"

namespace Tessarune::ShareUtils {
namespace {

constexpr std::string_view TAG = "[Share] ";

void HandToTikTok(const Path& filePath) {
    if (!Files::Exists(filePath)) {
        Log::Warning("{}File not exists - {}", TAG, filePath.string());
    } else if (!IsTikTokInstalledAndroid()) {
        Log::Warning("{}TikTok not installed.", TAG);
        // No package name is given, so the player may pick any app from the sheet.
        Share(filePath);
    } else if (IsFileMP4(filePath)) {
        Platform::GetDevice().shortVideoApp->ShareVideo(filePath);
    } else if (IsFilePNG(filePath)) {
        Platform::GetDevice().shortVideoApp->ShareImage(filePath);
    }
}

}  // namespace

void Share(const Path& pathToFile, const std::string& androidPackageName) {
    Platform::ShareSheet& sheet = *Platform::GetDevice().shareSheet;
    // An empty package name means no particular target and skips this check. A named app that is
    // absent ends the call before the sheet appears.
    if (!androidPackageName.empty() && !sheet.TargetExists(androidPackageName)) {
        Log::Error("{}Sharing target app not exists on device - {}", TAG, androidPackageName);
        return;
    }
    const GameManager& game = *GameManager::Instance;
    const std::string& productName = GetApplication().productName;
    const std::string& link = game.config.appData.SharingLink();
    const Platform::ShareRequest request{.file = pathToFile,
                                         .subject = productName,
                                         .text = productName + "\n" + link,
                                         .url = link,
                                         .targetApp = androidPackageName};
    sheet.Share(request, game, [](Platform::ShareResult result, const std::string& selectedApp) {
        Log::Info("{}Share result: {}, selected app: {}", TAG, ToString(result), selectedApp);
    });
}

void ShareToTikTok(const Path& filePath) {
    Log::Info("{}Try sharing to TikTok.", TAG);
    try {
        HandToTikTok(filePath);
    } catch (const std::exception& error) {
        Log::Error("{}{}", TAG, error.what());
    }
}

bool IsTikTokInstalledAndroid() {
    try {
        return Platform::GetDevice().shortVideoApp->IsInstalled(GameManager::Instance->config.appData.tikTokAppId);
    } catch (const std::exception& error) {
        // A failed query counts as not installed, which sends ShareToTikTok to the share sheet.
        Log::Error("{}{}", TAG, error.what());
        return false;
    }
}

bool IsFileMP4(const Path& filePath) {
    // Looks at the file name alone, so a folder called x.mp4 does not count. The ending may stand
    // anywhere in the name.
    return Contains(filePath.filename().string(), ".mp4");
}

bool IsFilePNG(const Path& filePath) {
    return Contains(filePath.filename().string(), ".png");
}

}  // namespace Tessarune::ShareUtils
