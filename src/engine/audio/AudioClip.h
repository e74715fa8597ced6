#pragma once

#include <string>

namespace Tessarune {

/// A sound by its name: the file assets/audio/<name>.ogg. One without a name plays nothing.
struct AudioClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;
};

}  // namespace Tessarune
