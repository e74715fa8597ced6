#pragma once

#include "engine/scene/Component.h"
#include "menu/gallery/ImageCellModel.h"

namespace Tessarune::Dialogs {
class CommunityDialog;
}

namespace Tessarune::Menu {

/// The menu's own dialogs and prompts. It lives with the menu scene; a second one destroys its object.
class MenuDialogsManager : public Component {
public:
    static inline Handle<MenuDialogsManager> Instance;

    Handle<Dialogs::CommunityDialog> communityDialog;

    void SetInstance();

    /// Shows a community picture; the action opens it for colouring.
    void OpenCommunityDialog(const ImageCellModelPtr& model, Action onColoringClick);

    void OnCreated() override { SetInstance(); }
};

}  // namespace Tessarune::Menu
