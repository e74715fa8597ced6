#include "services/screens/NoticeToast.h"

#include <cstdlib>

#include "core/GameManager.h"
#include "core/ui/CommonUiManager.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ToastFade.h"
#include "engine/ui/UiImage.h"

namespace Tessarune {
namespace {

/// Between the fades: long enough to read a line that the player did not expect at that moment.
constexpr float kHoldSeconds = 2;
/// A folder's path takes longer to read than a word or two.
constexpr float kWithDetailHoldSeconds = 3;

/// As a file manager's address bar shows a folder under the home folder.
std::string Shortened(const Path& folder) {
    const char* home = std::getenv("HOME");
    const std::string path = folder.string();
    if (!home || *home == '\0') return path;
    const std::string_view prefix(home);
    if (path == prefix) return "~";
    if (path.starts_with(prefix) && path[prefix.size()] == '/') return "~" + path.substr(prefix.size());
    return path;
}

// Over a cover that is still fading, a notice would be half hidden for the first of its seconds.
bool IsScreenCovered() {
    return GameManager::Instance && GameManager::Instance->uiManager &&
           GameManager::Instance->uiManager->isScreenPartlyCovered();
}

}  // namespace

void NoticeToast::ShowShared(bool linkCopied, const Path& sharedFile) {
    if (sharedFile.empty()) return Show("link", Translate("Share/LinkCopied"));
    std::string folder = Shortened(std::filesystem::absolute(sharedFile).parent_path());
    if (linkCopied) folder = Translate("Share/LinkCopied") + " · " + folder;
    const bool isVideo = sharedFile.extension() == ".mp4";
    Show("folder_open", Translate(isVideo ? "Share/VideoFolderOpened" : "Share/PictureFolderOpened"),
         std::move(folder));
}

void NoticeToast::Show(std::string iconName, std::string message, std::string detailText) {
    _waiting.Stop();
    if (!IsScreenCovered()) return ShowNow(std::move(iconName), std::move(message), std::move(detailText));
    _waiting = StartRoutine(ShowWhenSeen(std::move(iconName), std::move(message), std::move(detailText)));
}

Routine NoticeToast::ShowWhenSeen(std::string iconName, std::string message, std::string detailText) {
    co_await Until([] { return !IsScreenCovered(); });
    ShowNow(std::move(iconName), std::move(message), std::move(detailText));
}

void NoticeToast::ShowNow(std::string iconName, std::string message, std::string detailText) {
    const bool hasDetail = !detailText.empty();
    icon->SetIcon(std::move(iconName));
    text->SetText(std::move(message));
    detail->SetText(std::move(detailText));
    detail->object().SetActive(hasDetail);
    MoveToPlace();

    pill->object().SetActive(true);
    ToastFade::Play(*pill, hasDetail ? kWithDetailHoldSeconds : kHoldSeconds,
                    Bind([this] { pill->object().SetActive(false); }));
}

void NoticeToast::MoveToPlace() {
    const NoticePlace* place = GetStage().FindActive<NoticePlace>();
    if (!place) return pill->object().SetParent(*lowRoom);
    // The place may be on any canvas; every canvas covers the screen.
    const Rect bounds = place->rect().ScreenBounds();
    const float scale = canvas->scaleFactor();
    placedRoom->rect()
        .SetAnchors({0, 0}, {0, 0})
        .SetPivot({0, 0})
        .SetAnchoredPosition(bounds.min() / scale)
        .SetSize(bounds.size() / scale);
    pill->object().SetParent(*placedRoom);
}

}  // namespace Tessarune
