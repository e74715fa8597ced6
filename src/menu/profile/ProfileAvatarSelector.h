#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"
#include "menu/profile/PreviewCells.h"

namespace Tessarune::Menu {

class ProfileManager;

/// Offers the started pictures as avatars. Its object stays active with the profile: it shows and hides by its group,
/// and holds cells only while it is open.
class ProfileAvatarSelector : public Component {
public:
    static inline Event<ProfileAvatarCell&> OnAvatarSelected;

    Handle<ProfileManager> profileManager;
    Handle<CanvasGroup> canvasGroup;
    Handle<SceneObject> noPicturesIcon;
    ObjectTemplate<ProfileAvatarCell> avatarCellPrefab;
    Handle<SceneObject> content;
    Handle<ScrollView> scroll;
    /// Enabled while the chooser is open.
    Handle<Component> backKeyMarker;

    void Open();
    void Init();
    void CreateAvatars(const std::vector<ColoredItem>& items);
    void OnAvatarCellSelected(ProfileAvatarCell& cell);
    void SaveAvatar();
    void Close();
    void RemoveCells();

    void OnEnabled() override { OnAvatarSelected.Add(*this, &ProfileAvatarSelector::OnAvatarCellSelected); }
    void OnDisabled() override { OnAvatarSelected.Remove(*this); }
    void OnLateUpdate() override;

private:
    void SetOpen(bool open, float fadeSeconds);

    std::vector<Handle<ProfileAvatarCell>> avatars;
    Handle<ProfileAvatarCell> curSelectedCell;
};

}  // namespace Tessarune::Menu
