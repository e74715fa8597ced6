#pragma once

#include <vector>

#include "engine/base/Random.h"

namespace Tessarune {

/// One of the eligible elements, each as likely as the others; null when there is none.
template <class T, class IsEligible>
const T* RandomPick(const std::vector<T>& elements, IsEligible isEligible) {
    const T* pick = nullptr;
    float smallestKey = 0;
    for (const T& element : elements) {
        if (!isEligible(element)) continue;
        const float key = GetRandom().Value();
        if (pick && key >= smallestKey) continue;
        pick = &element;
        smallestKey = key;
    }
    return pick;
}

}  // namespace Tessarune
