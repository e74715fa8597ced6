#pragma once

#include <string>
#include <string_view>

namespace Tessarune::Url {

/// Escapes everything but letters, digits and "-._~", for a query value or one piece of a path.
std::string PercentEncode(std::string_view text);

/// True for an http or https address without control characters: the only kind that is ever fetched.
bool IsWebAddress(std::string_view address);

/// The scheme, host and port, lower case, which tell whose connections a request takes: "https://a.org:8443".
std::string Origin(std::string_view address);

}  // namespace Tessarune::Url
