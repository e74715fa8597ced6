#pragma once

#include "core/dialogs/DialogManager.h"
#include "engine/ui/CanvasGroup.h"

namespace Tessarune::Dialogs {

/// Asks for a review in the store. The menu offers it by itself as more pictures are started, until the player writes
/// one or declines for good. It slides in from above and takes no tap before it has come to rest.
class FeedbackDialog : public DialogManager {
public:
    Handle<CanvasGroup> back;
    Handle<CanvasGroup> body;

    bool CanShowDialog() const;
    void ShowDialog() override;
    void PreparingToShow();

    void OnLaterClick() { CloseDialog(); }
    void OnNeverClick();
    void OnWriteClick();
    void OpenMarket();

private:
    Handle<UiRect> _bodyRect;
    /// Where the body rests; taken at the first showing.
    std::optional<Vec2> _bodyAnchPos;
    float _timeToShow = 1;
};

}  // namespace Tessarune::Dialogs
