#include "services/screens/NoticeToast.h"

#include <cstdlib>

#include "core/GameManager.h"
#include "core/ui/CommonUiManager.h"
#include "engine/scene/Stage.h"
#include "engine/text/Localization.h"
#include "engine/text/ShortenedText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/ToastFade.h"
#include "engine/ui/UiImage.h"

namespace Tessarune {
namespace {

/// Between the fades: long enough to read a line that the player did not expect at that moment.
constexpr float kHoldSeconds = 2;
/// Between a note and the path that the second line ends with.
constexpr std::string_view kDetailSeparator = " · ";
/// A folder's path takes longer to read than a word or two.
constexpr float kWithDetailHoldSeconds = 3;

/// As a file manager's address bar shows a place under the home folder.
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

void NoticeToast::ShowShared(bool linkCopied, const std::optional<Platform::SharedCopy>& copy) {
    if (!copy) {
        if (linkCopied) Show("link", Translate("Share/LinkCopied"));
        return;
    }
    const std::string linkNote = linkCopied ? Translate("Share/LinkCopied") : std::string();
    if (copy->file.empty()) return Show("error", Translate("Share/NotCopied"), linkNote);

    const bool isVideo = copy->file.extension() == ".mp4";
    const char* term = copy->isFolderOpen ? (isVideo ? "Share/VideoFolderOpened" : "Share/PictureFolderOpened")
                                          : (isVideo ? "Share/VideoFolderNotOpened" : "Share/PictureFolderNotOpened");
    std::string where = Shortened(std::filesystem::absolute(copy->file));
    if (!linkNote.empty()) where = linkNote + std::string(kDetailSeparator) + where;
    Show(copy->isFolderOpen ? "folder_open" : "folder", Translate(term), std::move(where));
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
    MoveToPlace();
    // A long path would run off the screen: its middle goes, both of its ends stay readable, and so does a note
    // before it.
    const std::size_t pathStart = detailText.rfind(kDetailSeparator);
    const std::string lead =
        pathStart == std::string::npos ? "" : detailText.substr(0, pathStart + kDetailSeparator.size());
    const float room =
        (pill->object().parent()->rect().width() - detailIndent) / detailTextSize - LayoutText(lead, detailFace).size.x;
    detail->SetText(lead + ShortenedInTheMiddle(std::string_view(detailText).substr(lead.size()), detailFace, room));
    detail->object().SetActive(hasDetail);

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
