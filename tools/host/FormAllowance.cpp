/*
 * Keeps two running sums of form memory, the total and one for each address off loopback, and
 * changes both under one lock.
 */
#include "host/FormAllowance.h"

#include "host/ConnectionWatch.h"

namespace Tessarune::Host {

bool FormAllowance::Take(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _held += bytes;
    if (IsLoopback(address)) return _held <= _all;
    // A new address starts at zero. With a share of 100 and 60 held, 50 more count as 110 and give
    // false.
    const std::size_t fromAddress = _heldFrom[address] += bytes;
    return _held <= _all && fromAddress <= _perAddress;
}

void FormAllowance::Give(const std::string& address, std::size_t bytes) {
    const std::scoped_lock lock(_mutex);
    _held -= bytes;
    if (IsLoopback(address)) return;
    const auto found = _heldFrom.find(address);
    if (found == _heldFrom.end()) return;
    found->second -= bytes;
    if (found->second == 0) _heldFrom.erase(found);
}

}  // namespace Tessarune::Host
