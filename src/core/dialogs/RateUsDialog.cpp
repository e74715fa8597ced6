/*
 * Leads from the stars to a follow-up stage. ShowDialog resets everything to the stars,
 * OnStarClick starts the filling routine, and that routine's last act opens the stage for the
 * chosen star. _fill holds the routine, which has to be stopped when the dialog restarts or goes
 * back, or it would still open a stage afterwards.
 */
#include "core/dialogs/RateUsDialog.h"

#include "core/GameManager.h"
#include "engine/base/Strings.h"
#include "engine/net/Url.h"
#include "engine/text/Localization.h"
#include "platform/Device.h"

namespace Tessarune::Dialogs {
namespace {

// Star ids count from 0, so this is the fourth star: ids 0 to 2 lead to the e-mail, 3 and 4 to the
// praise stage.
constexpr int kFirstStarForStore = 3;
constexpr float kStageFadeSeconds = 0.1f;

const GameConfig& Config() {
    return GameManager::Instance->config;
}

}  // namespace

void RateUsDialog::ShowDialog() {
    _fill.Stop();
    starsPanel->ShowStars();
    if (remindLaterStage) remindLaterStage->SetActive(false);
    for (CanvasGroup* stage : {rateUsStage.get(), emailStage.get(), thanksStage.get()}) {
        if (!stage) continue;
        // A fade from the last showing may still be running and would raise the alpha again.
        KillTweens(*stage);
        stage->SetAlpha(0);
        stage->object().SetActive(false);
    }
    if (Platform::GetDevice().hasStore) {
        const char* store = Config().buildMarket == BuildMarket::AppGallery ? "AppGallery" : "Google Play";
        rateUsText->SetText(ReplaceAll(Translate("Dialogs/RateUs/GooglePlay/MainText"), "{0}", store));
    } else {
        rateUsText->SetText(Translate("Dialogs/RateUs/MainText"));
    }
    DialogManager::ShowDialog();
}

void RateUsDialog::OnBackClick() {
    _fill.Stop();
    // The stars are still fading out during a stage's first moments.
    const bool isStageShown = PraiseStage().object().IsActive() || emailStage->object().IsActive();
    // From the bare stars, going back first offers the reminder where that stage exists. Pressed
    // once more, or from an open stage, it closes the dialog.
    if (starsPanel->object().IsActive() && !isStageShown) {
        starsPanel->object().SetActive(false);
        if (remindLaterStage) return remindLaterStage->SetActive(true);
    }
    CloseDialog();
}

void RateUsDialog::OnStarClick(int starId) {
    _fill = StartRoutine(starsPanel->FillStarsAndDoAction(
        starId, [this, starId] { ShowStage(starId >= kFirstStarForStore ? PraiseStage() : *emailStage); }));
}

CanvasGroup& RateUsDialog::PraiseStage() const {
    // Without a store the store stage still serves when no thanks stage is set, so only
    // rateUsStage must exist.
    return Platform::GetDevice().hasStore || !thanksStage ? *rateUsStage : *thanksStage;
}

void RateUsDialog::ShowStage(CanvasGroup& stage) {
    stage.object().SetActive(true);
    starsPanel->HideStars();
    TweenAlpha(stage, 1, kStageFadeSeconds);
}

void RateUsDialog::OnGoToMarket() {
    Platform::GetDevice().opener->Open(Config().appData.GetAppReviewMarketUrl());
    CloseDialog();
}

void RateUsDialog::OnSendEmailButtonClick() {
    SendEmail();
    CloseDialog();
}

void RateUsDialog::SendEmail() {
    // Subject and body are encoded because a raw space, "&" or line break would break up the
    // mailto address; "\r\n" becomes "%0D%0A".
    Platform::GetDevice().opener->Open(fmt::format("mailto:{}?subject={}&body={}", Config().appData.mailToFeedback,
                                                   MyEscapeURL(GetApplication().productName),
                                                   MyEscapeURL(Translate("Dialogs/RateUs/Comment") + "\r\n")));
}

std::string RateUsDialog::MyEscapeURL(std::string_view text) {
    return Url::PercentEncode(text);
}

}  // namespace Tessarune::Dialogs
