/*
 * Keeps a pointer to the one living Device, set by its constructor and cleared by its destructor.
 */
#include "platform/Device.h"

namespace Tessarune::Platform {
namespace {

Device* current = nullptr;

}  // namespace

Device::Device() {
    // Throwing here leaves the first device registered, since a destructor does not run for an
    // object whose constructor failed.
    if (current) throw std::logic_error("A device is already installed");
    current = this;
}

Device::~Device() {
    current = nullptr;
}

Device& GetDevice() {
    if (!current) throw std::logic_error("No device is installed");
    return *current;
}

}  // namespace Tessarune::Platform
