/*
 * Builds one cell per started picture when the chooser opens and destroys the cells when it
 * closes. A chosen cell arrives through the static OnAvatarSelected event; its path goes to the
 * ProfileManager, which stores and shows it, and the chooser then closes itself. Hiding only fades
 * the group and stops its input, so the component goes on updating while it is closed.
 */
#include "menu/profile/ProfileAvatarSelector.h"

#include "core/audio/SoundsVibroManager.h"
#include "menu/profile/ProfileManager.h"

namespace Tessarune::Menu {
namespace {

constexpr float kOpenSeconds = 0.4f;
constexpr float kCloseSeconds = 0.2f;

}  // namespace

void ProfileAvatarSelector::Open() {
    SetOpen(true, kOpenSeconds);
    Init();
}

void ProfileAvatarSelector::Init() {
    curSelectedCell = nullptr;
    CreateAvatars(profileManager->GetStartedItems());
    scroll->StopMovement();
    scroll->content->SetAnchoredY(0);
}

void ProfileAvatarSelector::CreateAvatars(const std::vector<ColoredItem>& items) {
    for (const ColoredItem& item : items) {
        ProfileAvatarCell& cell = avatarCellPrefab.Instantiate(*content);
        cell.object().SetName(item.itemName);
        cell.LoadAvatar(PreviewPathOf(item));
        avatars.emplace_back(cell);
    }
}

// Cells whose files turn out to be unreadable go by themselves, perhaps all of them.
void ProfileAvatarSelector::OnLateUpdate() {
    // The input flag doubles as the mark of being open. Without this test the icon would come on
    // during the closing fade, when the cells have already been removed.
    if (canvasGroup->blocksInput) noPicturesIcon->SetActive(content->ChildCount() == 0);
}

void ProfileAvatarSelector::OnAvatarCellSelected(ProfileAvatarCell& cell) {
    curSelectedCell = cell;
    SaveAvatar();
    Close();
}

void ProfileAvatarSelector::SaveAvatar() {
    if (curSelectedCell) profileManager->SetAndSaveAvatar(curSelectedCell->GetPathToFile());
}

void ProfileAvatarSelector::Close() {
    SetOpen(false, kCloseSeconds);
    RemoveCells();
}

void ProfileAvatarSelector::RemoveCells() {
    for (const auto& cell : std::exchange(avatars, {})) {
        // A cell that destroyed itself because its file was unreadable is still in the list, so
        // its handle has to be tested.
        if (cell) cell->object().Destroy();
    }
}

void ProfileAvatarSelector::SetOpen(bool open, float fadeSeconds) {
    PlayClickSound();
    // A fade still running from the last opening or closing would compete with the new one for the
    // same alpha.
    KillTweens(*canvasGroup);
    TweenAlpha(*canvasGroup, open ? 1 : 0, fadeSeconds);
    canvasGroup->blocksInput = open;
    backKeyMarker->SetEnabled(open);
}

}  // namespace Tessarune::Menu
