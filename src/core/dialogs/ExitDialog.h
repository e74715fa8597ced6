#pragma once

#include "core/dialogs/DialogManager.h"
#include "engine/ui/Label.h"

namespace Tessarune::Dialogs {

/// Asks whether to leave the picture or, anywhere else, the game.
class ExitDialog : public DialogManager {
public:
    Handle<Label> mainText;

    void ShowDialog() override;
    void OnYesClick();

private:
    bool _isColoringScene = false;
};

}  // namespace Tessarune::Dialogs
