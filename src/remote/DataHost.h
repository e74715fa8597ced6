#pragma once

#include <string>
#include <string_view>

/// Which data host requests go to: the primary one, unless the host check has chosen the fallback.
namespace Tessarune::Remote::DataHost {

/// As "name" or "name:port".
std::string Primary();
std::string Fallback();
std::string Current();

/// One of the settings' "addresses".
std::string ConfiguredAddress(std::string_view name);

/// A configured address, pointed at the host in use. Addresses that the server gave are used as they are.
std::string Redirect(std::string_view address);

}  // namespace Tessarune::Remote::DataHost
