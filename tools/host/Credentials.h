#pragma once

#include <string>

#include "engine/storage/Files.h"

namespace Tessarune::Host {

/// A client shows the digest of one of these with each community request.
struct AccessKeys {
    std::string read;
    std::string write;
};

/// Reads the keys in the state folder, or makes them at the first start. Throws FileError.
AccessKeys EnsureAccessKeys(const Path& stateFolder);

struct Certificate {
    /// Self-signed, so it is also the authority that clients must trust.
    Path file;
    Path privateKeyFile;
};

/// Keeps the certificate in the state folder if it is whole, current and names the address; makes a new one otherwise.
/// It also names the loopback addresses and this machine.
Certificate EnsureCertificate(const Path& stateFolder, const std::string& address);

}  // namespace Tessarune::Host
