#pragma once

#include "platform/Consent.h"

namespace Tessarune::Platform {

/// Asks through the game's own form and keeps the answer in the store. A desktop does not know where it stands, so
/// every player is asked. Our cards use no personal data and may show after either answer.
class DesktopConsent final : public Consent {
public:
    ConsentStatus Status() const override;
    bool CanRequestAds() const override { return Status() != ConsentStatus::Required; }
    bool HasAgreed() const override;

    void Update(const ConsentRequest& request, const Owner& owner, Callback done) override;
    void ShowFormIfRequired(const Owner& owner, Callback done) override;
    void Reset() override;
};

}  // namespace Tessarune::Platform
