#pragma once

#include "support/RootObjectTest.h"
#include "support/TestHost.h"

namespace Tessarune {

/// The root object against the real data host.
class HostedGameTest : public RootObjectTest {
protected:
    HostedGameTest() { options.settings.MergeText(host.ClientConfig()); }

    TestHost host;
};

}  // namespace Tessarune
