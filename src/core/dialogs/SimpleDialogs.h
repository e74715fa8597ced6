#pragma once

#include "core/dialogs/DialogManager.h"

/// Dialogs whose buttons are bound in their scenes.
namespace Tessarune::Dialogs {

class SimpleDialog : public DialogManager {};

class NotificationsDialog : public DialogManager {};

class ColorSelectorDialog : public DialogManager {};

/// Asks before the colours of a picture are cleared.
class RestartDialog : public DialogManager {
public:
    void ShowDialog() override {
        PlayClick();
        DialogManager::ShowDialog();
    }
};

}  // namespace Tessarune::Dialogs
