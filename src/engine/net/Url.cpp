#include "engine/net/Url.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/Strings.h"

namespace Tessarune::Url {
namespace {

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || Contains("-._~", {&c, 1});
}

}  // namespace

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool IsWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) return false;
    const std::string lower = ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

std::string Origin(std::string_view address) {
    const std::size_t hostStart = address.find("://");
    if (hostStart == std::string_view::npos) return ToLower(address);
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart + 3);
    return ToLower(address.substr(0, hostEnd));
}

}  // namespace Tessarune::Url
