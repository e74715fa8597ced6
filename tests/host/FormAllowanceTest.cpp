#include "host/FormAllowance.h"

#include <gmock/gmock.h>

namespace Tessarune::Host {
namespace {

constexpr std::size_t kMiB = 1 << 20;

// One client's slow uploads take at most its own share, so that every other player can still publish.
TEST(FormAllowance, OneAddressTakesItsShareAndNoMoreWhileOthersAndLoopbackStillGetTheirs) {
    FormAllowance allowance(10 * kMiB, 3 * kMiB);
    for (int form = 0; form < 3; ++form) EXPECT_TRUE(allowance.Take("2001:db8::7", kMiB)) << form;
    EXPECT_FALSE(allowance.Take("2001:db8::7", 1));
    EXPECT_TRUE(allowance.Take("2001:db8::8", 3 * kMiB));

    // A proxy before the host speaks for many players, and is held only by the whole allowance.
    EXPECT_TRUE(allowance.Take("127.0.0.1", 4 * kMiB - 1));
    EXPECT_FALSE(allowance.Take("::1", 1));

    // What a refused form counted goes back with it, and its address has its share again.
    allowance.Give("::1", 1);
    allowance.Give("2001:db8::7", kMiB + 1);
    EXPECT_TRUE(allowance.Take("2001:db8::7", kMiB));
    EXPECT_FALSE(allowance.Take("2001:db8::9", 2));
}

}  // namespace
}  // namespace Tessarune::Host
