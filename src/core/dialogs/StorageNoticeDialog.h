#pragma once

#include "core/dialogs/DialogManager.h"

namespace Tessarune::Dialogs {

enum class StorageNotice {
    /// Some of the player's progress could not be read, so nothing is saved over it this time.
    ProgressNotSaved,
    /// The picture's saved colouring could not be read, so the picture was not opened.
    PictureNotOpened,
};

/// Tells the player about saved files that could not be read and are left as they are. It shows one of its two
/// notices; CommonUiManager decides when.
class StorageNoticeDialog : public DialogManager {
public:
    Handle<SceneObject> progressNotSaved;
    Handle<SceneObject> pictureNotOpened;

    void ShowNotice(StorageNotice notice);
};

}  // namespace Tessarune::Dialogs
