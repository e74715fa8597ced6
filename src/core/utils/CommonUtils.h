#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace Tessarune {

struct XmlItem;

namespace CommonUtils {

/// Hands the picture over through GameSessionData and loads the colouring scene.
void LoadColoringScene(int collectionId, std::string itemName);

/// The picture that the setting "open" names, for starting in the colouring scene; null if it names none.
std::shared_ptr<XmlItem> PictureToOpenAtStart();

inline bool EqualsWoAlpha(Color32 c1, Color32 c2) {
    return c1.r == c2.r && c1.g == c2.g && c1.b == c2.b;
}

inline Color32 ParseHtmlToColor32(std::string_view htmlStr) {
    return ParseHtmlColor(htmlStr).value_or(kWhite);
}

/// The earliest element with the largest value; the first one when no value is above 0. Throws for an empty list.
template <class T, class Projection>
const T& FindMaxValue(const std::vector<T>& list, Projection projection) {
    if (list.empty()) throw std::logic_error("Empty list");
    const T* best = &list.front();
    float max = 0;
    for (const T& element : list) {
        const float value = std::invoke(projection, element);
        if (value > max) {
            max = value;
            best = &element;
        }
    }
    return *best;
}

}  // namespace CommonUtils
}  // namespace Tessarune
