#pragma once

#include "core/dialogs/DialogManager.h"
#include "core/dialogs/StarsStage.h"
#include "engine/ui/Label.h"

namespace Tessarune::Dialogs {

/// Asks for one to five stars, then for an e-mail (up to three) or a review in the store; a build that came from no
/// store thanks the player for four or five instead. It is one of the shared dialogs, starts from the stars at every
/// showing and stores nothing.
class RateUsDialog : public DialogManager {
public:
    Handle<StarsStage> starsPanel;
    /// Takes the stars' place when the back key is pressed. May be empty.
    Handle<SceneObject> remindLaterStage;
    Handle<CanvasGroup> rateUsStage;
    Handle<CanvasGroup> emailStage;
    /// Takes the store stage's place where there is no store to review the game in.
    Handle<CanvasGroup> thanksStage;
    Handle<Label> rateUsText;

    void ShowDialog() override;
    virtual void OnBackClick();

    /// The first star is 0.
    void OnStarClick(int starId);
    void OnGoToMarket();
    void OnSendEmailButtonClick();
    void SendEmail();
    void OnNeverButtonClick() { CloseDialog(); }
    void OnLaterButtonClick() { CloseDialog(); }

    /// A space becomes "%20": mail programs show a "+" as it is.
    static std::string MyEscapeURL(std::string_view text);

private:
    void ShowStage(CanvasGroup& stage);
    CanvasGroup& PraiseStage() const;

    RoutineHandle _fill;
};

}  // namespace Tessarune::Dialogs
