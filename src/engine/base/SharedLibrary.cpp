/*
 * Opens a library with dlopen and looks up its symbols by name, turning failures into exceptions
 * that name the library.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

#include <stdexcept>

namespace Tessarune {

SharedLibrary::SharedLibrary(std::string name) : _name(std::move(name)) {
    // RTLD_NOW makes unresolved functions fail here, not at a later call.
    _handle = dlopen(_name.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!_handle) throw std::runtime_error(fmt::format("Cannot open {}: {}", _name, dlerror()));
}

void* SharedLibrary::Address(const char* symbol) const {
    return dlsym(_handle, symbol);
}

void SharedLibrary::ThrowMissing(const char* symbol) const {
    throw std::runtime_error(fmt::format("{} has no {}", _name, symbol));
}

}  // namespace Tessarune
