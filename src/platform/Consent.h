#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Owner.h"

namespace Tessarune::Platform {

/// Obtained means that the player has answered, whichever way.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentDebugSettings {
    enum class Geography { Actual, EuropeanEconomicArea };

    Geography geography = Geography::Actual;
    std::vector<std::string> testDeviceIds;
};

struct ConsentRequest {
    bool isUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

/// Asks for the player's privacy consent and keeps the answer between launches.
class Consent {
public:
    /// Given the error's text, or nothing after a success.
    using Callback = std::function<void(std::optional<std::string> error)>;

    virtual ~Consent() = default;

    virtual ConsentStatus Status() const = 0;
    virtual bool CanRequestAds() const = 0;
    /// False after a refusal, and while there is no answer.
    virtual bool HasAgreed() const = 0;

    virtual void Update(const ConsentRequest& request, const Owner& owner, Callback done) = 0;
    /// Calls back when the form has closed, answered or not, or was not needed.
    virtual void ShowFormIfRequired(const Owner& owner, Callback done) = 0;
    /// Forgets the answer.
    virtual void Reset() = 0;
};

}  // namespace Tessarune::Platform
