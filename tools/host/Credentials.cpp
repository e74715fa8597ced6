/*
 * Makes the host's two access keys and its self-signed TLS certificate in the state folder when
 * they are needed, and reads them back on later starts. EnsureAccessKeys treats a keys file that
 * lacks a key as an error, while EnsureCertificate replaces a pair that IsUsable turns down.
 * SelfSigned fills in and signs the certificate, and RandomNumber feeds both its serial and the
 * letters of the access keys. OpenSSL failures that reach Check become exceptions.
 */
#include "host/Credentials.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <climits>
#include <nlohmann/json.hpp>

#include "engine/base/Owned.h"
#include "engine/storage/Json.h"

namespace Tessarune::Host {
namespace {

using Buffer = Owned<BIO, BIO_free>;
using PrivateKey = Owned<EVP_PKEY, EVP_PKEY_free>;
using X509Certificate = Owned<X509, X509_free>;

// Ten letters out of 62 give about 8.4e17 keys, a little under 60 bits.
constexpr std::size_t kKeyLength = 10;
constexpr std::string_view kKeyAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::chrono::seconds kLifetime = std::chrono::years(10);
// A client's clock may be behind ours.
constexpr std::chrono::seconds kBackdating = std::chrono::days(1);

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("Cannot make the certificate and keys");
}

std::uint64_t RandomNumber() {
    std::uint64_t number = 0;
    Check(RAND_bytes(reinterpret_cast<unsigned char*>(&number), sizeof number) == 1);
    return number;
}

std::string RandomKey() {
    std::string key(kKeyLength, ' ');
    // The remainder favours some letters, but with 64 random bits the difference is far too small
    // to help a guess.
    for (char& letter : key) letter = kKeyAlphabet[RandomNumber() % kKeyAlphabet.size()];
    return key;
}

// a2i_IPADDRESS gives null for whatever is no IPv4 or IPv6 address: "::1" is numeric, "localhost"
// is not.
bool IsNumeric(const std::string& address) {
    return Owned<ASN1_OCTET_STRING, ASN1_OCTET_STRING_free>(a2i_IPADDRESS(address.c_str())) != nullptr;
}

bool IsUsable(const Certificate& files, const std::string& address) {
    const Buffer certificateFile(BIO_new_file(files.file.c_str(), "r"));
    const Buffer keyFile(BIO_new_file(files.privateKeyFile.c_str(), "r"));
    if (!certificateFile || !keyFile) return false;
    const X509Certificate certificate(PEM_read_bio_X509(certificateFile.get(), nullptr, nullptr, nullptr));
    const PrivateKey key(PEM_read_bio_PrivateKey(keyFile.get(), nullptr, nullptr, nullptr));
    if (!certificate || !key || X509_check_private_key(certificate.get(), key.get()) != 1) return false;
    // The comparison gives 0 for a date that it cannot read, so such a certificate counts as
    // expired too.
    if (X509_cmp_current_time(X509_get0_notAfter(certificate.get())) <= 0) return false;
    // IP and DNS entries are matched by separate calls, so the kind chosen here must agree with
    // the prefix that AlternativeNames writes. Otherwise each start would turn down the last
    // certificate and make a new one.
    return IsNumeric(address) ? X509_check_ip_asc(certificate.get(), address.c_str(), 0) == 1
                              : X509_check_host(certificate.get(), address.c_str(), 0, 0, nullptr) == 1;
}

std::string AlternativeNames(const std::string& address) {
    std::string names =
        fmt::format("DNS:localhost,IP:127.0.0.1,IP:::1,{}:{}", IsNumeric(address) ? "IP" : "DNS", address);
    // One byte longer than gethostname may fill, so a name that is cut short still ends in a zero.
    std::array<char, HOST_NAME_MAX + 1> machine{};
    if (gethostname(machine.data(), HOST_NAME_MAX) == 0 && machine[0]) names += fmt::format(",DNS:{}", machine.data());
    return names;
}

void AddExtension(X509* certificate, int kind, const std::string& value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    // X509_add_ext adds a copy, so ours is freed here either way.
    Check(extension && X509_add_ext(certificate, extension.get(), -1) == 1);
}

X509Certificate SelfSigned(EVP_PKEY* key, const std::string& address) {
    X509Certificate owned(X509_new());
    X509* const certificate = owned.get();
    const std::uint64_t serial = RandomNumber();
    X509_set_version(certificate, X509_VERSION_3);
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial);
    // Both times are seconds from now: minus 86400 puts the start one day back.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -kBackdating.count());
    X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime.count());
    X509_set_pubkey(certificate, key);

    // Clients look an authority up by its name, so two hosts must not share one.
    const std::string title = fmt::format("Tessarune data host {:x}", serial);
    X509_NAME* const name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(title.c_str()), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);

    AddExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(certificate, NID_ext_key_usage, "serverAuth");
    AddExtension(certificate, NID_subject_alt_name, AlternativeNames(address));
    // Signing comes last, since the signature covers every field set above.
    Check(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owned;
}

// The view points into the buffer's own memory, so it holds only while the buffer lives and is not
// written to.
std::string_view TextOf(const Buffer& buffer) {
    char* text = nullptr;
    const long size = BIO_get_mem_data(buffer.get(), &text);
    return {text, static_cast<std::size_t>(size)};
}

}  // namespace

AccessKeys EnsureAccessKeys(const Path& stateFolder) {
    const Path file = stateFolder / "keys.json";
    if (!Files::Exists(file)) {
        Files::Write(file, Json{{"readKey", RandomKey()}, {"writeKey", RandomKey()}}.dump(2), Files::Access::OwnerOnly);
    }
    // With exceptions off, text that is no JSON gives a discarded value that contains nothing, so
    // it ends in the FileError below.
    const Json keys = Json::parse(Files::Read(file), nullptr, false);
    const auto read = [&](const char* name) {
        if (!keys.contains(name) || !keys[name].is_string() || keys[name].get<std::string>().empty()) {
            throw FileError(
                fmt::format("Cannot use {}: it has no \"{}\"; remove it to get new keys", file.string(), name));
        }
        return keys[name].get<std::string>();
    };
    return {read("readKey"), read("writeKey")};
}

Certificate EnsureCertificate(const Path& stateFolder, const std::string& address) {
    Certificate files{stateFolder / "certificate.pem", stateFolder / "private-key.pem"};
    if (IsUsable(files, address)) return files;

    const PrivateKey key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    Check(key != nullptr);
    const Buffer keyText(BIO_new(BIO_s_mem()));
    const Buffer certificateText(BIO_new(BIO_s_mem()));
    Check(PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1);
    Check(PEM_write_bio_X509(certificateText.get(), SelfSigned(key.get(), address).get()) == 1);
    // If only the first of the two files gets written, the pair is incomplete or does not match,
    // and IsUsable has the next start make a new one.
    Files::Write(files.privateKeyFile, TextOf(keyText), Files::Access::OwnerOnly);
    Files::Write(files.file, TextOf(certificateText));
    return files;
}

}  // namespace Tessarune::Host
