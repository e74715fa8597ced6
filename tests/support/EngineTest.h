#pragma once

#include <gmock/gmock.h>

#include "support/SteppedEngine.h"

namespace Tessarune {

/// The fixture for components on their own: a running engine that draws nothing, and no game. A test fails if an
/// exception left a hook, routine or callback; one that means to cause that clears the log afterwards.
class EngineTest : public testing::Test, public SteppedEngine {
protected:
    EngineTest() { StartEngine(); }

    void TearDown() override {
        StopEngine();
        EXPECT_THAT(log.Matching(Log::kUncaughtPrefix), testing::IsEmpty());
    }

    /// A new object in the stage. Make it inactive to wire components before their hooks run.
    static SceneObject& NewObject(bool active = true) { return GetStage().persistent().AddChild("Object", active); }
};

}  // namespace Tessarune
