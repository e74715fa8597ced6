/*
 * Opens the colouring scene for a chosen picture and looks up the one to start with. Everything
 * the scene needs is written to GameSessionData before LoadScene is called, so keep that order.
 */
#include "core/utils/CommonUtils.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/session/GameSessionData.h"
#include "core/ui/CommonUiManager.h"
#include "engine/base/Application.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"

namespace Tessarune::CommonUtils {
namespace {

constexpr float kEditorDelay = 0.2f;

void HandOverAndLoad(int collectionId, std::string_view itemName) {
    const GameManager& game = *GameManager::Instance;
    GameSessionData::Item = game.itemsData->FindItem(collectionId, itemName);
    GameSessionData::CollectionId = collectionId;
    GameSessionData::CollectionName = game.itemsData->GetCollectionName(collectionId);
    GetStage().LoadScene(game.config.scenesConfig.coloringScene);
}

}  // namespace

void LoadColoringScene(int collectionId, std::string itemName) {
    GameManager::Instance->uiManager->HideDialogs();
    if (GetApplication().isEditor) {
        // Captures copies, because the delayed call runs after this function has returned. In the
        // editor GameSessionData therefore still holds the previous picture for 0.2 seconds.
        Tween::Delay(*GameManager::Instance, kEditorDelay, [=] { HandOverAndLoad(collectionId, itemName); });
    } else {
        HandOverAndLoad(collectionId, itemName);
    }
}

std::shared_ptr<XmlItem> PictureToOpenAtStart() {
    const auto& catalogue = GameManager::Instance->itemsData;
    // Null also when there is no catalogue yet, so a null result does not prove that the setting
    // names no picture.
    return catalogue ? catalogue->FindByAddress(GetSettings().value("open", "")) : nullptr;
}

}  // namespace Tessarune::CommonUtils
