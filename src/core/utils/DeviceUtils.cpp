/*
 * Reads the vibration capability from the platform's device record on each call.
 */
#include "core/utils/DeviceUtils.h"

#include "platform/Device.h"

namespace Tessarune::DeviceUtils {

bool IsVibroDevice() {
    return Platform::GetDevice().canVibrate;
}

}  // namespace Tessarune::DeviceUtils
