/*
 * Turns the list's JSON text into items, with the library's exceptions caught here and reported as
 * an empty optional.
 */
#include "menu/promo/PromoStruct.h"

#include <nlohmann/json.hpp>

namespace Tessarune {

std::optional<PromoStruct> PromoStruct::FromJson(std::string_view text) {
    try {
        const auto document = nlohmann::json::parse(text);
        if (!document.is_object()) return std::nullopt;

        PromoStruct list;
        if (!document.contains("items")) return list;
        // Throws when "items" is not an array, so {"items": 5} gives nothing, while {} has already
        // returned an empty list.
        for (const auto& item : document["items"].get_ref<const nlohmann::json::array_t&>()) {
            list.items.push_back({.icon = item.value("icon", ""), .app = item.value("app", "")});
        }
        return list;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Tessarune
