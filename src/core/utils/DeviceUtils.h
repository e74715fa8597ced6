#pragma once

#include "engine/base/Screen.h"

namespace Tessarune {

enum class PhoneType { Phone = 0, TabletSlim = 1, TabletWide = 2 };

/// Tells phones from tablets by the shape of the screen, and says what the device can do.
namespace DeviceUtils {

inline PhoneType GetPhoneType() {
    constexpr float kWidestPhone = 0.58f;
    constexpr float kNarrowestWideTablet = 0.65f;
    const float aspect = GetScreen().aspect();
    if (aspect >= kNarrowestWideTablet) return PhoneType::TabletWide;
    return aspect > kWidestPhone ? PhoneType::TabletSlim : PhoneType::Phone;
}

inline bool IsTablet() {
    return GetPhoneType() != PhoneType::Phone;
}

inline bool IsTablet(PhoneType& type) {
    type = GetPhoneType();
    return type != PhoneType::Phone;
}

/// Whether a vibration setting means anything here. Needs the device.
bool IsVibroDevice();

}  // namespace DeviceUtils
}  // namespace Tessarune
