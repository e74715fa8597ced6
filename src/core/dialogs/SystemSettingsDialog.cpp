/*
 * Closes the dialog first and then has the device's gallery open the settings.
 */
#include "core/dialogs/SystemSettingsDialog.h"

#include "platform/Device.h"

namespace Tessarune::Dialogs {

void SystemSettingsDialog::OnGoToSettingsClick() {
    CloseDialog();
    Platform::GetDevice().gallery->OpenSettings();
}

}  // namespace Tessarune::Dialogs
