#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace Tessarune::Host {

/// Counts the memory that the forms being received hold: all of them together, and those from each address other
/// than loopback, where a proxy before the host would stand. Without a share per address, one client that sends a few
/// dozen slow uploads at once could take all of it, and every other player's upload would be turned away until they
/// end. Safe to call from any thread.
class FormAllowance {
public:
    FormAllowance(std::size_t all, std::size_t perAddress) : _all(all), _perAddress(perAddress) {}

    /// Counts these bytes more for a form from the address, and says whether what is held stays within both shares.
    /// The bytes are counted either way; the form gives them back with the rest when it goes.
    bool Take(const std::string& address, std::size_t bytes);
    void Give(const std::string& address, std::size_t bytes);

private:
    const std::size_t _all;
    const std::size_t _perAddress;
    std::mutex _mutex;
    std::size_t _held = 0;
    std::map<std::string, std::size_t> _heldFrom;
};

}  // namespace Tessarune::Host
