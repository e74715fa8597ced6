#pragma once

#include "core/catalogue/Item.h"
#include "core/progress/ColoredItem.h"
#include "engine/base/Owner.h"

/// The way from a tap on a picture to its colouring scene: download, advert, transition cover. Each flow takes over
/// the shared dialogs, so only the picture tapped last can be opened through them.
///
/// `open` runs at the end, with the cover up; left empty, it is CommonUtils::LoadColoringScene. The flow outlives
/// scenes, so wrap an action that uses a component in Bind.
namespace Tessarune::PictureOpener {

/// An ad-locked picture that the player has neither unlocked nor coloured.
bool NeedsRewardedVideo(int collectionId, const Item& item);

/// When the progress record notes the picture as unlocked.
enum class Unlock { AtOnce, AfterDownload };

/// Downloads the picture if need be, then shows an interstitial if one is due.
void OpenFree(const ItemToSave& picture, Unlock unlock, Action open = {});

/// Downloads the picture if need be, then unlocks and opens it if the player watches a video to the end.
void OpenAfterRewardedVideo(const ItemToSave& picture, Action open = {});

}  // namespace Tessarune::PictureOpener
