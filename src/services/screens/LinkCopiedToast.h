#pragma once

#include "engine/ui/CanvasGroup.h"
#include "platform/Presenters.h"

namespace Tessarune {

/// Says for a moment that a share has put the link on the clipboard. It lives on the root object.
class LinkCopiedToast : public Platform::SharePresenter {
public:
    /// On an object that is inactive until the toast is shown.
    Handle<CanvasGroup> group;

    void ShowLinkCopied() override;
};

}  // namespace Tessarune
