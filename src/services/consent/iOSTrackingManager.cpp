/*
 * Runs the callback at once, if there is one, so a caller waiting for the tracking answer is not
 * held up here.
 */
#include "services/consent/iOSTrackingManager.h"

namespace Tessarune {

void iOSTrackingManager::RequestAuthorizationTracking(const Action& onRequestCompleted) {
    if (onRequestCompleted) onRequestCompleted();
    Log::Info("The tracking status was not checked because the platform is not iOS.");
}

void iOSTrackingManager::SendRequest() {
    Log::Warning("The tracking dialog cannot be requested because the platform is not iOS.");
}

}  // namespace Tessarune
