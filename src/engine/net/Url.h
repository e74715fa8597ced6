#pragma once

#include <string>
#include <string_view>

namespace Tessarune::Url {

/// Escapes everything but letters, digits and "-._~", for a query value or one piece of a path.
std::string PercentEncode(std::string_view text);

/// True for an http or https address without control characters: the only kind that is ever fetched.
bool IsWebAddress(std::string_view address);

}  // namespace Tessarune::Url
