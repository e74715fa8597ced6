#pragma once

#include <string>
#include <string_view>

namespace Tessarune::Url {

/// Escapes everything but letters, digits and "-._~", for a query value or one piece of a path.
std::string PercentEncode(std::string_view text);

/// True for an http or https address without control characters: the only kind that is ever fetched.
bool IsWebAddress(std::string_view address);

/// The host and port, lower case and with the scheme's port filled in, by which the network library counts a host's
/// connections: "a.org:443" for "https://user@A.org/x" and for "https://a.org:443" alike.
std::string HostKey(std::string_view address);

}  // namespace Tessarune::Url
