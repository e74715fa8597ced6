#include "menu/MenuDialogsManager.h"

#include "engine/scene/SceneObject.h"

namespace Tessarune::Menu {

void MenuDialogsManager::SetInstance() {
    if (!Instance) {
        Instance = this;
    } else if (Instance != this) {
        object().Destroy();
    }
}

void MenuDialogsManager::OpenCommunityDialog(const ImageCellModelPtr&, Action onColoringClick) {
    onColoringClick();
}

}  // namespace Tessarune::Menu
