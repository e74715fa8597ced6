#include "menu/MenuDialogsManager.h"

#include "engine/scene/SceneObject.h"
#include "menu/CommunityDialog.h"

namespace Tessarune::Menu {

void MenuDialogsManager::SetInstance() {
    if (!Instance) {
        Instance = this;
    } else if (Instance != this) {
        object().Destroy();
    }
}

void MenuDialogsManager::OpenCommunityDialog(const ImageCellModelPtr& model, Action onColoringClick) {
    communityDialog->OpenDialog(model, std::move(onColoringClick));
}

}  // namespace Tessarune::Menu
