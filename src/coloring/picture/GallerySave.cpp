/*
 * Tells the player in a toast whether a gallery save worked, with an icon and a translated text
 * chosen by the result.
 */
#include "coloring/picture/GallerySave.h"

#include "core/GameManager.h"
#include "engine/text/Localization.h"
#include "services/screens/NoticeToast.h"

namespace Tessarune::Coloring::GallerySave {

void AnnounceAfterTheFinishScreen(bool success) {
    // The manager must exist; only its toast may be empty.
    const Handle<NoticeToast>& toast = GameManager::Instance->noticeToast;
    if (!toast) return;
    toast->Show(success ? "check_circle" : "error",
                Translate(success ? "Coloring/Notif/SaveSuccess" : "Coloring/Notif/SaveFailed"));
}

}  // namespace Tessarune::Coloring::GallerySave
