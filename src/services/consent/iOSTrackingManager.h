#pragma once

#include "engine/scene/Component.h"

namespace Tessarune {

/// The slot for a tracking permission between consent and the start of ads. This platform has no such permission, so
/// it answers at once. It lives on the root object.
class iOSTrackingManager : public Component {
public:
    int platformVersion = 0;

    bool NeedRequest() const { return false; }
    void RequestAuthorizationTracking(const Action& onRequestCompleted);
    void SendRequest();
    void CheckStatus() {}
    void SetDelayAndDoAction(double seconds, Action action) { CallAfter(seconds, std::move(action)); }
};

}  // namespace Tessarune
