/*
 * Hashes bytes through OpenSSL's one-shot call and spells the result in hex; both public digests
 * differ only in the method they pass to DigestHex.
 */
#include "engine/base/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace Tessarune {
namespace {

std::string DigestHex(std::string_view bytes, const EVP_MD* method) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int size = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, method, nullptr) != 1) {
        throw std::runtime_error("Cannot compute a digest");
    }
    // The buffer fits the longest digest, so only the `size` bytes that were written are encoded.
    return ToHex({reinterpret_cast<const char*>(digest.data()), size});
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_sha256());
}

std::string Md5Hex(std::string_view bytes) {
    return DigestHex(bytes, EVP_md5());
}

std::string ToHex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    // Unsigned, so that bytes from 128 up cannot give a negative index: 171 gives 10 and 11, "ab".
    for (const unsigned char byte : bytes) {
        hex += kDigits[byte / 16];
        hex += kDigits[byte % 16];
    }
    return hex;
}

}  // namespace Tessarune
