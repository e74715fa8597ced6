#pragma once

#include "core/dialogs/DialogManager.h"

namespace Tessarune::Dialogs {

enum class StorageNotice {
    /// The record of which pictures are started and finished could not be read, so it is not saved this time.
    ProgressNotSaved,
    /// The settings could not be read, and with them the player's community id, so publishing and voting are off.
    SettingsNotSaved,
    /// The record of the player's likes and publications could not be read, so it is not saved this time.
    CommunityNotSaved,
    /// The picture's saved colouring could not be read, so the picture was not opened.
    PictureNotOpened,
};

/// Tells the player about saved files that could not be read and are left alone. It shows one of its notices;
/// CommonUiManager decides when.
class StorageNoticeDialog : public DialogManager {
public:
    Handle<SceneObject> progressNotSaved;
    Handle<SceneObject> settingsNotSaved;
    Handle<SceneObject> communityNotSaved;
    Handle<SceneObject> pictureNotOpened;

    void ShowNotice(StorageNotice notice);
};

}  // namespace Tessarune::Dialogs
