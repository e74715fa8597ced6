#pragma once

#include "platform/Device.h"

namespace Tessarune::Platform {

/// The services of a Linux desktop. Needs the engine.
std::unique_ptr<Device> MakeDesktopDevice();

}  // namespace Tessarune::Platform
