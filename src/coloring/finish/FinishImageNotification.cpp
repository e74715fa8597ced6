/*
 * Shows one toast at a time on a shared label and canvas group, which ToastFade fades. Notices
 * about publishing go through ShowAlone, which refuses a new one while _isShowing is set; the
 * notice about a save skips that test and replaces what is on screen. The flag is cleared when a
 * fade ends or by StopShow.
 */
#include "coloring/finish/FinishImageNotification.h"

#include "engine/text/Localization.h"
#include "engine/ui/ToastFade.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kShortHold = 1;
constexpr float kLongHold = 2;

}  // namespace

void FinishImageNotification::ShowSaveNotif(bool isSuccess) {
    iconFailed->SetActive(!isSuccess);
    iconSuccess->SetActive(isSuccess);
    SetText(isSuccess ? "Coloring/Notif/SaveSuccess" : "Coloring/Notif/SaveFailed", isSuccess);
    // When it cuts a publication's toast short, the others wait for this one's end in its stead.
    ToastFade::Play(*canvasGroup, kShortHold, Bind([this] { _isShowing = false; }));
}

void FinishImageNotification::ShowPublishNotif(bool isSuccess) {
    ShowAlone((isSuccess ? iconPublishSuccess : iconPublishFailed).get(),
              isSuccess ? "Coloring/Notif/UploadSuccess" : "Coloring/Notif/UploadFailed", isSuccess, kLongHold);
}

void FinishImageNotification::ShowNoPublish() {
    ShowAlone(nullptr, "Dialogs/Community/NoPost", true, kShortHold);
}

void FinishImageNotification::StopShow() {
    // Cleared by hand, so that the next publishing notice is let through at once.
    _isShowing = false;
    ToastFade::Stop(*canvasGroup);
}

void FinishImageNotification::SetText(std::string_view term, bool isSuccess) {
    text->SetColor(isSuccess ? colorTextSuccess : colorTextFailed);
    text->SetText(Translate(term));
}

void FinishImageNotification::ShowAlone(const SceneObject* icon, std::string_view term, bool isSuccess,
                                        float holdSeconds) {
    // Tests and claims the toast in one step; a refused call leaves text, icons and fade as they
    // are.
    if (std::exchange(_isShowing, true)) return;
    for (const auto& candidate : {iconSuccess, iconFailed, iconPublishSuccess, iconPublishFailed}) {
        // A null icon matches none of the four, so ShowNoPublish shows text alone.
        candidate->SetActive(candidate == icon);
    }
    SetText(term, isSuccess);
    ToastFade::Play(*canvasGroup, holdSeconds, Bind([this] { _isShowing = false; }));
}

}  // namespace Tessarune::Coloring
