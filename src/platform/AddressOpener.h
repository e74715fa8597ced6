#pragma once

#include <string>

namespace Tessarune::Platform {

/// Opens a web or mail address in the app that the system has for it. A failure is only logged.
class AddressOpener {
public:
    virtual ~AddressOpener() = default;

    virtual void Open(const std::string& address) = 0;
};

}  // namespace Tessarune::Platform
