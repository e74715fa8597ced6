#include "core/layout/DeviceCanvasScaler.h"

#include "core/GameManager.h"

namespace Tessarune::Core {

void DeviceCanvasScaler::OnCreated() {
    if (GameManager::Instance) canvas().SetMatch(GameManager::Instance->config.isTablet ? whMatch : 0);
}

float DeviceCanvasScaler::GetCanvasWidth() const {
    return glm::mix(canvasReferenceWidth(), canvasReferenceHeight() * GetScreen().aspect(), canvas().match());
}

float DeviceCanvasScaler::GetCanvasHeight() const {
    return glm::mix(canvasReferenceWidth() / GetScreen().aspect(), canvasReferenceHeight(), canvas().match());
}

}  // namespace Tessarune::Core
