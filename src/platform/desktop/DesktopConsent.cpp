/*
 * Keeps the player's consent answer as one switch in the store. Whether the key exists decides the
 * status, and its value decides whether the player agreed, so a refusal also counts as Obtained.
 * Showing the form writes the key and resetting deletes it, after which the status is worked out
 * afresh.
 */
#include "platform/desktop/DesktopConsent.h"

#include "engine/base/Application.h"
#include "engine/scene/Stage.h"
#include "engine/storage/KeyValueStore.h"
#include "platform/AnswerLater.h"
#include "platform/Presenters.h"

namespace Tessarune::Platform {
namespace {

constexpr std::string_view kAnswerKey = "ConsentAgreed";

}  // namespace

ConsentStatus DesktopConsent::Status() const {
    if (GetStore().HasKey(kAnswerKey)) return ConsentStatus::Obtained;
    return GetApplication().isEditor ? ConsentStatus::NotRequired : ConsentStatus::Required;
}

bool DesktopConsent::HasAgreed() const {
    return GetStore().GetSwitch(kAnswerKey, false);
}

void DesktopConsent::Update(const ConsentRequest&, const Owner& owner, Callback done) {
    AnswerLater(owner, std::move(done), std::nullopt);
}

void DesktopConsent::ShowFormIfRequired(const Owner& owner, Callback done) {
    if (Status() != ConsentStatus::Required) {
        AnswerLater(owner, std::move(done), std::nullopt);
        return;
    }
    auto* presenter = GetStage().FindActive<ConsentPresenter>();
    if (!presenter) {
        AnswerLater(owner, std::move(done), "There is no form to show.");
        return;
    }
    presenter->ShowForm(owner.Bind([done = std::move(done)](std::optional<bool> agreed) {
        // A form that ends without an answer stores nothing, so the status stays Required and the
        // next call shows it again.
        if (agreed) GetStore().SetSwitch(kAnswerKey, *agreed);
        done(std::nullopt);
    }));
}

void DesktopConsent::Reset() {
    GetStore().DeleteKey(kAnswerKey);
}

}  // namespace Tessarune::Platform
