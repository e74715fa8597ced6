#pragma once

#include "engine/ui/PagedView.h"
#include "engine/ui/TextField.h"
#include "menu/profile/PreviewCells.h"
#include "menu/profile/ProfileTab.h"
#include "menu/profile/PublicationsList.h"

namespace Tessarune::Menu {

/// The player's own panel: avatar, name, likes, started pictures and publications. Its object is active while it is
/// open, and counts as the open dialog. All but the publications is built at the first opening of a menu visit.
class ProfileManager : public Component {
public:
    Handle<TextField> playerName;
    Handle<Label> likesCountText;
    /// Of the name and its underline.
    Color colorNameText = kWhite;
    Color colorNameTextOnRename = kWhite;
    Handle<UiImage> lineName;
    Handle<UiImage> avatarRaw;
    TexturePtr defaultAvatar;
    ObjectTemplate<SimpleItemCell> itemCellPrefab;
    Handle<GridLayout> finishedContent;
    /// Shown while there is no started picture.
    Handle<SceneObject> pictureIcon;
    Handle<PublicationsList> publicationsPanel;
    Handle<ProfileTab> tabMyGallery;
    Handle<ProfileTab> tabMyPublications;
    Handle<PagedView> horScroll;
    /// Under the tabs, and their sibling.
    Handle<UiRect> line;
    Handle<Canvas> canvas;

    void OpenProfile();
    void CloseProfile();
    void ShareWithFriends();

    void SetAndSaveAvatar(const std::string& path);
    void InitAvatar();
    void InitPlayerName();
    void InitStartedItems();
    void InitPublications() { publicationsPanel->Init(); }
    const std::vector<ColoredItem>& GetStartedItems() const { return _startedItems; }
    void UpdateLikesCount();
    void SetPreviewsGridForTablet(int columns) { finishedContent->FitColumns(columns, canvas->rect().width()); }

    void OnTabClick(int index);
    void OnScroll(Vec2 position);
    void MoveLine(Vec2 position);

    void ActivateRename(const std::string& text = {});
    void DeactivateRename(const std::string& text = {});
    void OnTouchScreenKeyboardStatusChanged(KeyboardStatus status);

    void OnEnabled() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDisabled() override;

private:
    Routine ReadAvatar(Path path);
    void Share();
    void ColorName(Color color);

    std::vector<ColoredItem> _startedItems;
    bool isRenameActive = false;
    bool _initialized = false;
    bool wasProcessShareStarted = false;
    RoutineHandle _avatarReading;
    bool _isAvatarAwaited = false;
};

}  // namespace Tessarune::Menu
