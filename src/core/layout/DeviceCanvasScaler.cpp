/*
 * Blends two ways of fitting the screen's aspect: match 0 keeps the reference width, match 1 the
 * reference height.
 */
#include "core/layout/DeviceCanvasScaler.h"

namespace Tessarune::Core {

float DeviceCanvasScaler::GetCanvasWidth() const {
    return glm::mix(canvasReferenceWidth(), canvasReferenceHeight() * GetScreen().aspect(), canvas().match());
}

float DeviceCanvasScaler::GetCanvasHeight() const {
    return glm::mix(canvasReferenceWidth() / GetScreen().aspect(), canvasReferenceHeight(), canvas().match());
}

}  // namespace Tessarune::Core
