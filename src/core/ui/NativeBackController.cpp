#include "core/ui/NativeBackController.h"

#include "core/GameManager.h"
#include "core/dialogs/ExitDialog.h"
#include "core/ui/CommonUiManager.h"
#include "core/ui/NativeBackObjectUI.h"
#include "engine/input/Input.h"

namespace Tessarune::Core {
namespace {

const NativeBackObjectUI* FindMarker(UIObjectType type) {
    if (type == UIObjectType::None) return nullptr;
    for (const Component* component : GetStage().root().ComponentsInTree()) {
        const auto* marker = dynamic_cast<const NativeBackObjectUI*>(component);
        if (marker && marker->objectType == type && marker->IsActiveAndEnabled()) return marker;
    }
    return nullptr;
}

}  // namespace

void NativeBackController::OnStart() {
    GetStage().onActiveSceneChanged.Add(*this, &NativeBackController::ForgetUnloadedObjects);
}

void NativeBackController::OnLateUpdate() {
    if (!GetInput().TakeKey(Key::Back)) return;
    const CommonUiManager& ui = *GameManager::Instance->uiManager;
    // Unseen under the cover or the splash, the question would turn up later, over a scene that it was not about.
    if (ui.isSceneTransitionActive() || ui.splashScreen) return;
    if (!TryCloseObject()) ui.exitDialog->ShowDialog();
}

void NativeBackController::RemoveObject(UIObjectType obj) {
    const auto entry = std::ranges::find(_uiObjects, obj);
    if (entry != _uiObjects.end()) _uiObjects.erase(entry);
}

bool NativeBackController::TryCloseObject() {
    if (_uiObjects.empty()) return false;
    try {
        const UIObjectType type = GetLastObject();
        if (!CanClose(type)) return true;
        RemoveObject(type);
        return CloseObject(type);
    } catch (const std::exception&) {
        return false;
    }
}

bool NativeBackController::CloseObject(UIObjectType objType) {
    const NativeBackObjectUI* marker = FindMarker(objType);
    return marker && marker->Close();
}

bool NativeBackController::CanClose(UIObjectType objType) const {
    const NativeBackObjectUI* marker = FindMarker(objType);
    return !marker || !marker->canClose || marker->canClose();
}

// A shared dialog stays open across a scene change, and without its entry the key could never close it.
void NativeBackController::ForgetUnloadedObjects() {
    std::erase_if(_uiObjects, [](UIObjectType type) { return !FindMarker(type); });
}

}  // namespace Tessarune::Core
