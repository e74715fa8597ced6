/*
 * Drives one tile of the next pictures: SetItem binds it to a picture, loads its thumbnail and
 * keeps the callback that a later click hands to PictureOpener. An overlay covers the tile and
 * blocks clicks until the load has ended, well or badly. A click may first wait for the current
 * work to be saved, and then opens the picture, after a rewarded video if it needs one.
 */
#include "coloring/finish/FinishScreenItemManager.h"

#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/session/Pathes.h"
#include "core/utils/PictureOpener.h"
#include "engine/assets/AssetCatalog.h"

namespace Tessarune::Coloring {
namespace {

constexpr float kRevealSeconds = 0.5f;

}  // namespace

void FinishScreenItemManager::OnEnabled() {
    itemButton->onClick.Add(*this, &FinishScreenItemManager::OnItemClick);
}

void FinishScreenItemManager::OnDisabled() {
    if (itemButton) itemButton->onClick.Remove(*this);
}

void FinishScreenItemManager::SetItem(int collectionId, std::string_view itemName, Action startNewPic) {
    // Item and CollectionId are set before LoadPreview and SetAdIcon, which both read them.
    Item = GameManager::Instance->itemsData->FindItem(collectionId, itemName);
    CollectionId = collectionId;
    StartRoutine(LoadPreview());
    SetAdIcon();
    _onStartNewPic = std::move(startNewPic);
}

Routine FinishScreenItemManager::LoadPreview() {
    loadingCircle->SetActive(true);
    overlayImage->SetAlpha(1);
    overlayImage->SetCatchesInput(true);
    notLoadedIcon->SetActive(false);

    const Path ownPreview = Pathes::GetPathToPreviewByNumbers(CollectionId, Item->itemName);
    // A preview on the device is preferred, and then no remote asset is requested.
    if (Files::Exists(ownPreview)) {
        ShowPreview(Texture::FromFile(ownPreview));
    } else {
        _previewHandle = GetAssets().LoadTexture(Pathes::GetPreviewRemoteAssetPath(CollectionId, Item->itemName));
        ShowPreview(co_await _previewHandle);
    }
}

void FinishScreenItemManager::ShowPreview(TexturePtr texture) {
    loadingCircle->SetActive(false);
    // Only the thumbnail is missing: the picture still opens, and its download dialog offers to try again.
    overlayImage->SetCatchesInput(false);
    // The overlay stays opaque behind the icon, but no longer catches clicks.
    if (!texture) return notLoadedIcon->SetActive(true);
    preview->SetTexture(std::move(texture));
    TweenAlpha(*overlayImage, 0, kRevealSeconds);
}

void FinishScreenItemManager::SetAdIcon() {
    adIcon->SetActive(PictureOpener::NeedsRewardedVideo(CollectionId, *Item));
}

void FinishScreenItemManager::OnItemClick() {
    PlayClickSound();
    // With the hook set, Open runs only when the hook calls it back; without one it runs at once.
    whenWorkIsSaved ? whenWorkIsSaved(Bind([this] { Open(); })) : Open();
}

void FinishScreenItemManager::Open() {
    const ItemToSave picture{CollectionId, Item->itemName};
    // Asked again at the click and not remembered from SetAdIcon, since the answer may have
    // changed while the tile was showing.
    if (PictureOpener::NeedsRewardedVideo(CollectionId, *Item)) {
        PictureOpener::OpenAfterRewardedVideo(picture, _onStartNewPic);
    } else {
        PictureOpener::OpenFree(picture, PictureOpener::Unlock::AfterDownload, _onStartNewPic);
    }
}

}  // namespace Tessarune::Coloring
