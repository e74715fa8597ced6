#pragma once

#include <string>
#include <string_view>

namespace Tessarune {

/// Digests in lower-case hex. Safe to call from any thread.
std::string Sha256Hex(std::string_view bytes);
std::string Md5Hex(std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

}  // namespace Tessarune
