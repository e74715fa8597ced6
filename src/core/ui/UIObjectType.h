#pragma once

namespace Tessarune::Core {

/// The kinds of thing that the back key can close.
enum class UIObjectType {
    None = 0,
    Dialog_RvNotLoaded = 1,
    Dialog_RvClosed = 2,
    Dialog_RateUs = 6,
    Dialog_DownloadPicture = 7,
    Dialog_Restart = 9,
    Dialog_Feedback = 10,
    Dialog_SelectorColor = 11,
    Dialog_SystemSettings = 12,
    Dialog_NoPosts = 13,
    Dialog_Community_Menu = 14,
    Dialog_Community_Finish = 15,
    Settings = 17,
    Finish = 19,
    Dialog_Exit = 20,
    Profile = 21,
    AvatarChooser = 22,
    Dialog_NotSaved = 23,
    Dialog_StorageNotice = 24,
};

}  // namespace Tessarune::Core
