#include "platform/desktop/DesktopShareSheet.h"

#include <SDL.h>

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

}  // namespace

void DesktopShareSheet::Share(const ShareRequest& request, const Owner& owner, Callback done) {
    if (!request.file.empty() && !Files::Exists(request.file)) {
        Log::Warning("[Share] There is no file {}", request.file.string());
        AnswerLater(owner, std::move(done), ShareResult::NotShared, std::string());
        return;
    }
    const std::string& link = request.url.empty() ? request.text : request.url;
    const bool linkCopied = !link.empty() && CopyLink(link);
    if (!request.file.empty()) _opener.Open(std::filesystem::absolute(request.file).parent_path());
    if (linkCopied || !request.file.empty()) {
        if (auto* presenter = GetStage().FindActive<SharePresenter>()) presenter->ShowShared(linkCopied, request.file);
    }
    // What the player then does with either is out of our sight.
    AnswerLater(owner, std::move(done), ShareResult::Unknown, std::string());
}

}  // namespace Tessarune::Platform
