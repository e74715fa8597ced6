#pragma once

#include <memory>

namespace Tessarune {

template <auto Release>
struct Releaser {
    template <class Object>
    void operator()(Object* object) const {
        Release(object);
    }
};

/// Owns an object of a C library, and lets go of it with that library's function.
template <class Object, auto Release>
using Owned = std::unique_ptr<Object, Releaser<Release>>;

}  // namespace Tessarune
