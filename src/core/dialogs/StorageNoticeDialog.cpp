/*
 * Switches on the object of the given notice and switches the other three off before the dialog
 * opens, so nothing from an earlier showing stays visible; unset handles are skipped.
 */
#include "core/dialogs/StorageNoticeDialog.h"

namespace Tessarune::Dialogs {

void StorageNoticeDialog::ShowNotice(StorageNotice notice) {
    if (progressNotSaved) progressNotSaved->SetActive(notice == StorageNotice::ProgressNotSaved);
    if (settingsNotSaved) settingsNotSaved->SetActive(notice == StorageNotice::SettingsNotSaved);
    if (communityNotSaved) communityNotSaved->SetActive(notice == StorageNotice::CommunityNotSaved);
    if (pictureNotOpened) pictureNotOpened->SetActive(notice == StorageNotice::PictureNotOpened);
    ShowDialog();
}

}  // namespace Tessarune::Dialogs
