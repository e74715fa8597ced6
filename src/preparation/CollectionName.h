#pragma once

#include <optional>
#include <string>

#include "engine/base/Strings.h"

namespace Tessarune::Preparation {

/// The two halves of a collection's full name, such as "7 Sea Life".
struct CollectionName {
    /// Empty when the first word is no number.
    std::optional<int> id;
    std::string name;

    static CollectionName Parse(std::string_view fullName) {
        const std::string_view first = fullName.substr(0, fullName.find(' '));
        return {ParseInt(first), std::string(Trim(fullName.substr(first.size())))};
    }
};

}  // namespace Tessarune::Preparation
