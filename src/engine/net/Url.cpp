/*
 * Prepares addresses for web requests: escapes text that goes into them, tells which may be
 * fetched, and reduces them to a host and port key. WebClient compares these keys to count the
 * transfers a host already has.
 */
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
        // Where char is signed, a byte above 0x7F would be formatted as a negative number without
        // the cast; the byte C3 becomes "%C3".
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool IsWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' '; })) return false;
    const std::string lower = ToLower(address);
    return lower.starts_with("https://") || lower.starts_with("http://");
}

std::string HostKey(std::string_view address) {
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos) return ToLower(address);
    const std::string_view scheme = address.substr(0, schemeEnd);
    std::string_view authority = address.substr(schemeEnd + 3);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    // The path is cut off first, since it may hold an "@" too.
    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    // An address in brackets holds colons of its own.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') : 0;
    // For "[::1]:8080" the search starts at the closing bracket, so the port is "8080" and the key
    // keeps the brackets.
    const std::size_t colon = authority.find(':', hostEnd == std::string_view::npos ? 0 : hostEnd);
    std::string_view port = colon == std::string_view::npos ? "" : authority.substr(colon + 1);
    if (port.empty()) port = ToLower(scheme) == "http" ? "80" : "443";
    return ToLower(authority.substr(0, colon)) + ":" + std::string(port);
}

}  // namespace Tessarune::Url
