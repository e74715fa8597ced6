#pragma once

#include <functional>
#include <string>

#include "engine/base/Owner.h"

namespace Tessarune::Platform {

/// Opens a web or mail address, or a folder, in the app that the system has for it.
class AddressOpener {
public:
    /// Whether the app came up, as far as the system can tell.
    using Callback = std::function<void(bool opened)>;

    virtual ~AddressOpener() = default;

    /// A failure is only logged.
    virtual void Open(const std::string& address) = 0;
    /// Answers in a later frame, unless the owner has gone by then.
    virtual void Open(const std::string& address, const Owner& owner, Callback done) = 0;
};

}  // namespace Tessarune::Platform
