/*
 * Shows short messages about community pictures, one at a time, on a single toast. The public
 * methods only choose the icon, text colour, translation term and holding time, and Show does the
 * rest. _isShowing guards the toast from the start of a message until its fade has ended or
 * StopShow is called.
 */
#include "remote/CommunityImageNotification.h"

#include "engine/text/Localization.h"
#include "engine/ui/ToastFade.h"

namespace Tessarune::Common {
namespace {

constexpr float kShortHold = 1;
constexpr float kLongHold = 2;

}  // namespace

void CommunityImageNotification::ShowPublishNotif(bool isSuccess) {
    if (isSuccess) {
        Show(iconPublishSuccess, colotTextSuccess, "Coloring/Notif/UploadSuccess", kLongHold);
    } else {
        Show(iconPublishFailed, colotTextFailed, "Coloring/Notif/UploadFailed", kLongHold);
    }
}

void CommunityImageNotification::ShowRateNotif(bool isLike) {
    if (isLike) {
        Show(iconLike, colotTextSuccess, "Coloring/Notif/Like", kShortHold);
    } else {
        // Null means a message without an icon.
        Show(nullptr, colotTextSuccess, "Coloring/Notif/Dislike", kShortHold);
    }
}

void CommunityImageNotification::ShowAlreadyRate() {
    Show(nullptr, colotTextSuccess, "Coloring/Notif/AlreadyRate", kShortHold);
}

void CommunityImageNotification::ShowCantLikeYourArt() {
    Show(nullptr, colotTextSuccess, "Coloring/Notif/CantLikeYourArt", kShortHold);
}

void CommunityImageNotification::ShowCommunityUnavailable() {
    Show(nullptr, colotTextFailed, "Coloring/Community/Unavailable", kLongHold);
}

void CommunityImageNotification::ShowNoPublish() {
    Show(nullptr, colotTextSuccess, "Dialogs/Community/NoPost", kShortHold);
}

// The icons share one toast, so the icon of the previous message has to go before the next one is
// shown.
void CommunityImageNotification::HideAllIcons() {
    iconPublishSuccess->SetActive(false);
    iconPublishFailed->SetActive(false);
    iconLike->SetActive(false);
}

void CommunityImageNotification::StopShow() {
    // Frees the toast at once, so that the next message is not dropped.
    _isShowing = false;
    ToastFade::Stop(*canvasGroup);
}

void CommunityImageNotification::Show(const Handle<SceneObject>& icon, Color color, std::string_view term,
                                      float holdSeconds) {
    // A message that comes while another is showing is dropped and not queued: a like during the
    // publishing message gets no toast of its own.
    if (std::exchange(_isShowing, true)) return;
    HideAllIcons();
    if (icon) icon->SetActive(true);
    infoText->SetText(Translate(term)).SetColor(color);
    // The callback lowers the flag at the end; while it stays up, Show refuses every message.
    ToastFade::Play(*canvasGroup, holdSeconds, Bind([this] { _isShowing = false; }));
}

}  // namespace Tessarune::Common
