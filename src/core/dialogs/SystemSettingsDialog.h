#pragma once

#include "core/dialogs/DialogManager.h"

namespace Tessarune::Dialogs {

/// Shown when the gallery refuses a save: it leads to where the permission can be granted.
class SystemSettingsDialog : public DialogManager {
public:
    void OnGoToSettingsClick();
};

}  // namespace Tessarune::Dialogs
