/*
 * Makes the installation's id on demand, keeps activeDialog in step with the list of shown
 * dialogs, and returns the shared state to its starting values.
 */
#include "core/session/GameSessionData.h"

#include <random>

#include "core/session/CommonStrings.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"

namespace Tessarune {
namespace {

// Not from the game's seedable generator: no two installations may share an id.
std::string NewGuid() {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // 0x8 combined with 0 to 3 gives 8 to 11, so the place marked v becomes 8, 9, a or b, as the
    // variant field of a random UUID requires. The 4 in the pattern is the version.
    constexpr unsigned kVariantBits = 0x8;
    std::random_device entropy;
    std::string guid = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& place : guid) {
        if (place == 'x') place = kDigits[entropy() % 16];
        if (place == 'v') place = kDigits[kVariantBits | entropy() % 4];
    }
    return guid;
}

}  // namespace

std::optional<std::string> GameSessionData::UserId() {
    KeyValueStore& store = GetStore();
    if (store.isFileLeftAlone()) return std::nullopt;
    if (!store.HasKey(CommonStrings::UserID)) store.SetString(CommonStrings::UserID, NewGuid());
    return store.GetString(CommonStrings::UserID);
}

void GameSessionData::SetActiveDialog(SceneObject& dialog) {
    // Taking the dialog out first moves one that is shown again to the end, so it never stands
    // twice: A, B and then A again leaves B, A.
    std::erase_if(_shownDialogs, [&dialog](const auto& shown) { return !shown || shown == &dialog; });
    _shownDialogs.emplace_back(&dialog);
    activeDialog = &dialog;
}

void GameSessionData::ClearActiveDialog(const SceneObject& dialog) {
    // Dialogs that are no longer active are swept out too, so they cannot be promoted. With A, B,
    // C listed and B inactive, clearing C makes A the active one.
    std::erase_if(_shownDialogs,
                  [&dialog](const auto& shown) { return !shown || shown == &dialog || !shown->IsActiveInScene(); });
    if (activeDialog == &dialog) activeDialog = _shownDialogs.empty() ? nullptr : _shownDialogs.back();
}

// Repeats the initialisers in the header. A new field needs its line here as well, or its value
// outlives the reset.
void GameSessionData::Reset() {
    CollectionId = 0;
    CollectionName.clear();
    Item = nullptr;
    DefaultColoringMode = ColoringMode::Free;
    wasMenuLoaded = false;
    imgWasPublished = false;
    isFirstSaveFileOnDevice = true;
    wasRemoteCatalogUpdated = false;
    wasConsentCompleted = false;
    wasRequestNotifCompleted = false;
    wasDataDeserialised = false;
    wasFirebaseInited = false;
    activeDialog = nullptr;
    _shownDialogs.clear();
    overrideHost.clear();
    needOverrideHost = false;
}

}  // namespace Tessarune
