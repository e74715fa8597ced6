/*
 * Opens and closes connections on a ConnectionWatch without any network and checks which addresses
 * it still admits.
 */
#include "host/ConnectionWatch.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>

#include <vector>

namespace Tessarune::Host {
namespace {

sockaddr_in6 Address(const char* text) {
    sockaddr_in6 address{.sin6_family = AF_INET6};
    inet_pton(AF_INET6, text, &address.sin6_addr);
    return address;
}

// The result points into the argument, which must therefore outlive it.
const sockaddr* AsSocket(const sockaddr_in6& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

// Behind a proxy every player comes from loopback, so only other addresses are counted against the limit.
TEST(ConnectionWatch, AnAddressOtherThanLoopbackGetsSoManyConnectionsAtOnce) {
    ConnectionWatch watch({.perAddress = 3});
    const sockaddr_in6 player = Address("2001:db8::7");
    const sockaddr_in6 neighbour = Address("2001:db8::8");
    const sockaddr_in6 proxy = Address("::1");
    // IPv4 loopback in the form in which an IPv6 socket reports it; it must count as loopback just
    // like ::1.
    const sockaddr_in6 mappedProxy = Address("::ffff:127.0.0.1");

    std::vector<ConnectionWatch::Connection*> open;
    for (int connection = 0; connection < 3; ++connection) {
        EXPECT_TRUE(watch.Admits(AsSocket(player)));
        open.push_back(watch.Opened(-1, AsSocket(player)));
        open.push_back(watch.Opened(-1, AsSocket(proxy)));
        open.push_back(watch.Opened(-1, AsSocket(mappedProxy)));
    }
    // The player now holds 3 of 3, while the six loopback connections count against nobody.
    EXPECT_FALSE(watch.Admits(AsSocket(player)));
    EXPECT_TRUE(watch.Admits(AsSocket(neighbour)));
    EXPECT_TRUE(watch.Admits(AsSocket(proxy)));
    EXPECT_TRUE(watch.Admits(AsSocket(mappedProxy)));

    // The first one pushed is the player's, so closing it brings that address from 3 down to 2.
    watch.Closed(open.front());
    EXPECT_TRUE(watch.Admits(AsSocket(player)));
    for (auto connection = open.begin() + 1; connection != open.end(); ++connection) watch.Closed(*connection);
}

}  // namespace
}  // namespace Tessarune::Host
