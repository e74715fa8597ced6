#pragma once

#include <optional>
#include <string>

#include "engine/base/Owner.h"

namespace Tessarune::Platform {

/// The store's own rating card: ask for a flow, then launch it.
class StoreReview {
public:
    /// Given the name of the error, or nothing after a success.
    using Callback = std::function<void(std::optional<std::string> error)>;

    virtual ~StoreReview() = default;

    virtual void RequestFlow(const Owner& owner, Callback done) = 0;
    /// Launches the flow of the last successful request.
    virtual void LaunchFlow(const Owner& owner, Callback done) = 0;
};

}  // namespace Tessarune::Platform
