/*
 * Runs the profile panel: its avatar, name, likes, gallery, tabs and sharing. OpenProfile
 * activates the object, fills the publications and refreshes the likes, while OnStart builds the
 * rest once. Handlers are attached in OnEnabled and detached in OnDisabled, so they follow each
 * opening and closing. The avatar path and the player's name live in the key-value store: changes
 * are written there, and InitAvatar reads the path back from it. The started items loaded here
 * also supply the avatar chooser.
 */
#include "menu/profile/ProfileManager.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/progress/Items.h"
#include "core/session/CommonStrings.h"
#include "core/session/GameSessionData.h"
#include "engine/base/Log.h"
#include "engine/image/ReadPngFile.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"

namespace Tessarune::Menu {
namespace {

constexpr int kGalleryPage = 0;
constexpr int kPublicationsPage = 1;

std::string_view ToString(KeyboardStatus status) {
    constexpr std::array kNames{"Visible", "Done", "Canceled", "LostFocus"};
    // The enum's value is the index, so the names must keep its order; at() throws for a value
    // beyond the table.
    return kNames.at(static_cast<std::size_t>(status));
}

}  // namespace

void ProfileManager::OpenProfile() {
    PlayClickSound();
    object().SetActive(true);
    publicationsPanel->Init();
    UpdateLikesCount();
}

void ProfileManager::CloseProfile() {
    PlayClickSound();
    // Ends a rename while the panel is still active, so that the typed name is stored before the
    // object goes inactive.
    DeactivateRename();
    publicationsPanel->RemoveItems();
    object().SetActive(false);
}

void ProfileManager::OnEnabled() {
    GameSessionData::SetActiveDialog(object());
    playerName->onKeyboardStatusChanged.Add(*this, &ProfileManager::OnTouchScreenKeyboardStatusChanged);
    playerName->onDeselect.Add(*this, &ProfileManager::DeactivateRename);
    playerName->onEndEdit.Add(*this, &ProfileManager::DeactivateRename);
    playerName->onSelect.Add(*this, &ProfileManager::ActivateRename);
    tabMyGallery->button->onClick.Add(*this, [this] { OnTabClick(kGalleryPage); });
    tabMyPublications->button->onClick.Add(*this, [this] { OnTabClick(kPublicationsPage); });
    horScroll->onValueChanged.Add(*this, &ProfileManager::OnScroll);
    // The flag is still set if hiding the panel cut the last read short; the read then starts
    // again from the stored path.
    if (_isAvatarAwaited) InitAvatar();
}

void ProfileManager::OnDisabled() {
    // Undoes each registration of OnEnabled. Handlers left behind would be added a second time at
    // the next opening.
    GameSessionData::ClearActiveDialog(object());
    playerName->onKeyboardStatusChanged.Remove(*this);
    playerName->onDeselect.Remove(*this);
    playerName->onEndEdit.Remove(*this);
    playerName->onSelect.Remove(*this);
    tabMyGallery->button->onClick.Remove(*this);
    tabMyPublications->button->onClick.Remove(*this);
    horScroll->onValueChanged.Remove(*this);
}

void ProfileManager::OnStart() {
    constexpr float kLineOverhang = 10;
    // The first call sets the flag and goes on; a later one would add every gallery cell again.
    if (std::exchange(_initialized, true)) return;
    InitAvatar();
    InitPlayerName();
    InitStartedItems();
    line->SetWidth(tabMyGallery->rect().width() + kLineOverhang);
    MoveLine({0, 0});
}

// Cells whose files turn out to be unreadable go by themselves, perhaps all of them.
void ProfileManager::OnLateUpdate() {
    pictureIcon->SetActive(finishedContent->object().ChildCount() == 0);
}

// The game may never come back from a pause.
void ProfileManager::OnAppPause(bool paused) {
    if (paused) DeactivateRename();
}

void ProfileManager::SetAndSaveAvatar(const std::string& path) {
    // Must come before InitAvatar, which takes the path from the store and not from an argument.
    GetStore().SetString(CommonStrings::PathToFileAvatar, path);
    InitAvatar();
}

void ProfileManager::InitAvatar() {
    // An earlier read that finished late would put the old picture over the newly chosen one.
    _avatarReading.Stop();
    _isAvatarAwaited = false;
    const std::string path = GetStore().GetString(CommonStrings::PathToFileAvatar);
    Log::Info("[Profile] path To File avatar = {}", path);
    if (path.empty()) {
        Log::Info("[Profile] path To File Avatar is empty");
        avatarRaw->SetTexture(defaultAvatar);
    } else if (!Files::Exists(path)) {
        Log::Info("[Profile] Avatar File is not exist");
    } else {
        // Set before the routine starts, because the routine clears it when it ends.
        _isAvatarAwaited = true;
        _avatarReading = StartRoutine(ReadAvatar(path));
    }
}

Routine ProfileManager::ReadAvatar(Path path) {
    std::optional<Image> picture = co_await ReadPngFile(path);
    if (!picture) Log::Info("[Profile] Avatar File error load");
    // A file that exists but cannot be decoded gives the default picture. The flag is cleared in
    // that case too, so the next opening does not try again.
    avatarRaw->SetTexture(picture ? Texture::FromImage(std::move(*picture)) : defaultAvatar);
    _isAvatarAwaited = false;
}

void ProfileManager::InitPlayerName() {
    playerName->SetText(GetStore().GetString(CommonStrings::PlayerName));
}

void ProfileManager::InitStartedItems() {
    const GameManager& game = *GameManager::Instance;
    if (game.config.IsTablet()) SetPreviewsGridForTablet(PublicationsList::kTabletColumns);
    // Without items data the list stays empty and no cells are made. GetStartedItems hands out
    // this same list, so the chooser offers what the gallery was built from.
    if (game.itemsData) _startedItems = game.itemsData->GetStartedItems();
    for (const ColoredItem& item : _startedItems) {
        SimpleItemCell& cell = itemCellPrefab.Instantiate(finishedContent->object());
        cell.object().SetName(item.itemName);
        cell.LoadImage(PreviewPathOf(item));
    }
}

void ProfileManager::UpdateLikesCount() {
    likesCountText->SetText(std::to_string(GetStore().GetInt(CommonStrings::LikesCountKey)));
}

void ProfileManager::OnTabClick(int index) {
    horScroll->GoToScreen(index);
    tabMyGallery->UpdateStateTab(index == kGalleryPage);
    tabMyPublications->UpdateStateTab(index == kPublicationsPage);
}

void ProfileManager::OnScroll(Vec2 position) {
    constexpr float kHalfWay = 0.5f;
    // The position runs from 0 at the gallery to 1 at the publications: 0.3 lights the first tab,
    // 0.7 the second. UpdateStateTab ignores an unchanged state, so calling it on every scroll
    // event is cheap.
    tabMyGallery->UpdateStateTab(position.x < kHalfWay);
    tabMyPublications->UpdateStateTab(position.x > kHalfWay);
    MoveLine(position);
}

void ProfileManager::MoveLine(Vec2 position) {
    // With the tabs at -200 and 200, a position of 0.75 puts the line at 100. The clamp keeps it
    // from running past either tab when the view is pulled beyond its edge.
    const float x = glm::mix(tabMyGallery->object().localPosition().x, tabMyPublications->object().localPosition().x,
                             std::clamp(position.x, 0.0f, 1.0f));
    line->object().SetLocalXY({x, line->object().localPosition().y});
}

void ProfileManager::ActivateRename(const std::string&) {
    // The flag goes up before the field is activated, so if that raises onSelect again, the nested
    // call ends here.
    if (std::exchange(isRenameActive, true)) return;
    playerName->Activate();
    ColorName(colorNameTextOnRename);
}

void ProfileManager::DeactivateRename(const std::string&) {
    // Losing the selection, ending the edit, the keyboard, a pause and closing the panel can all
    // end one rename. The first to arrive stores the name; the others find the flag down and do
    // nothing.
    if (!std::exchange(isRenameActive, false)) return;
    playerName->Deactivate();
    ColorName(colorNameText);
    GetStore().SetString(CommonStrings::PlayerName, playerName->text());
}

void ProfileManager::OnTouchScreenKeyboardStatusChanged(KeyboardStatus status) {
    Log::Warning("[Profile] Keyboard status: {}", ToString(status));
    // Every status but Visible ends the rename and keeps the typed text, Canceled included.
    if (status != KeyboardStatus::Visible) DeactivateRename();
}

void ProfileManager::ColorName(Color color) {
    playerName->label->SetColor(color);
    lineName->SetColor(color);
}

void ProfileManager::ShareWithFriends() {
    constexpr double kPressSeconds = 0.1;
    PlayClickSound();
    // Several quick taps each schedule a call; the flag in Share lets one through.
    CallAfter(kPressSeconds, [this] { Share(); });
}

void ProfileManager::Share() {
    // Stays set until the share sheet reports back, so a second sheet cannot be requested over the
    // first. The callback clears it whatever the result.
    if (std::exchange(wasProcessShareStarted, true)) return;
    const Platform::ShareRequest request{.text = Translate("AppName"),
                                         .url = GameManager::Instance->config.appData.SharingLink()};
    Platform::GetDevice().shareSheet->Share(
        request, *this, [this](Platform::ShareResult result, const std::string& app) {
            Log::Info("Share result: {}, selected app: {}", Platform::ToString(result), app);
            wasProcessShareStarted = false;
        });
}

}  // namespace Tessarune::Menu
