#include "platform/desktop/DesktopShareSheet.h"

#include <SDL.h>

#include "engine/base/Application.h"
#include "engine/base/Clock.h"
#include "engine/scene/Stage.h"
#include "platform/AnswerLater.h"
#include "platform/Presenters.h"

namespace Tessarune::Platform {
namespace {

bool CopyLink(const std::string& link) {
    if (SDL_SetClipboardText(link.c_str()) == 0) return true;
    Log::Warning("[Share] Cannot use the clipboard: {}", SDL_GetError());
    return false;
}

void Present(bool linkCopied, const std::optional<SharedCopy>& copy) {
    if (auto* presenter = GetStage().FindActive<SharePresenter>()) presenter->ShowShared(linkCopied, copy);
}

/// Tells shares apart by when they were made; the gallery numbers two of the same second.
std::string CopyName(const Path& file) {
    const LocalTime now = GetClock().LocalNow();
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(now - day));
    return fmt::format("{} {}-{:02}-{:02} {:02}.{:02}.{:02}{}", GetApplication().productName,
                       static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), time.hours().count(), time.minutes().count(),
                       time.seconds().count(), file.extension().string());
}

}  // namespace

void DesktopShareSheet::Share(const ShareRequest& request, const Owner& owner, Callback done) {
    if (!request.file.empty() && !Files::Exists(request.file)) {
        Log::Warning("[Share] There is no file {}", request.file.string());
        AnswerLater(owner, std::move(done), ShareResult::NotShared, std::string());
        return;
    }
    const std::string& link = request.url.empty() ? request.text : request.url;
    const bool linkCopied = !link.empty() && CopyLink(link);
    if (!request.file.empty()) {
        KeepACopy(request.file, linkCopied, owner);
    } else if (linkCopied) {
        Present(true, std::nullopt);
    }
    // What the player then does with either is out of our sight.
    AnswerLater(owner, std::move(done), ShareResult::Unknown, std::string());
}

// The callbacks hold the opener and the gallery, which outlive the sheet, and not the sheet, which a caller may make
// for one share.
void DesktopShareSheet::KeepACopy(const Path& file, bool linkCopied, const Owner& owner) {
    auto saved = [&opener = _opener, file, linkCopied, &owner](bool success, const Path& copy) {
        if (!success) {
            Log::Warning("[Share] No copy of {} could be kept", file.string());
            return Present(linkCopied, SharedCopy{});
        }
        OpenFolderOf(opener, copy, linkCopied, owner);
    };
    const std::string album = GetApplication().productName;
    if (file.extension() == ".mp4") {
        _gallery.SaveVideo(file, album, CopyName(file), owner, std::move(saved));
    } else {
        // The gallery takes an image's bytes; they are read on a worker, as the gallery writes them.
        GetWorkers().Run(
            owner, [file] { return Files::TryRead(file); },
            [&gallery = _gallery, file, album, &owner,
             saved = std::move(saved)](std::optional<std::string> png) mutable {
                if (!png) return saved(false, Path());
                gallery.SaveImage(std::move(*png), album, CopyName(file), owner, std::move(saved));
            });
    }
}

void DesktopShareSheet::OpenFolderOf(AddressOpener& opener, const Path& copy, bool linkCopied, const Owner& owner) {
    opener.Open(copy.parent_path().string(), owner, [copy, linkCopied](bool opened) {
        Present(linkCopied, SharedCopy{.file = copy, .isFolderOpen = opened});
    });
}

}  // namespace Tessarune::Platform
