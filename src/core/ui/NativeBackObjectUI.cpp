/*
 * Keeps the marker's kind on the back-key stack from enabling to disabling, and closes the marked
 * object when the controller asks.
 */
#include "core/ui/NativeBackObjectUI.h"

#include "core/GameManager.h"
#include "core/dialogs/DialogManager.h"
#include "core/ui/NativeBackController.h"

namespace Tessarune::Core {
namespace {

// The root object may go first when the game ends.
NativeBackController* Controller() {
    return GameManager::Instance ? GameManager::Instance->nativeBackController.get() : nullptr;
}

}  // namespace

bool NativeBackObjectUI::Close() const {
    // An action of its own takes precedence over a dialog above, and counts as a successful close
    // because it returns nothing to judge by.
    if (onBack) {
        onBack();
        return true;
    }
    auto* dialog = object().GetInParents<Dialogs::DialogManager>();
    if (dialog) dialog->CloseDialog();
    return dialog != nullptr;
}

void NativeBackObjectUI::OnEnabled() {
    if (auto* controller = Controller()) controller->AddObject(objectType);
}

void NativeBackObjectUI::OnDisabled() {
    if (auto* controller = Controller()) controller->RemoveObject(objectType);
}

}  // namespace Tessarune::Core
