#pragma once

#include "core/dialogs/DialogManager.h"

namespace Tessarune::Dialogs {

/// Offers one more post for a rewarded video when the publication quota is used up.
class NoPostsDialog : public DialogManager {
public:
    void OnWatchButtonClick();
};

}  // namespace Tessarune::Dialogs
