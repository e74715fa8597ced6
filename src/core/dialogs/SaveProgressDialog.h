#pragma once

#include "core/dialogs/DialogManager.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Dialogs {

/// Shows the saved previews of the open picture. Where a file is missing, what was shown before stays.
class SaveProgressDialog : public DialogManager {
public:
    Handle<UiImage> previewByNumbers;
    Handle<UiImage> previewFreeMode;

    void ShowDialog() override;
};

}  // namespace Tessarune::Dialogs
