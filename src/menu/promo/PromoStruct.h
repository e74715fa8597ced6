#pragma once

#include <optional>
#include <vector>

#include "engine/render/Texture.h"

namespace Tessarune {

/// An app that the promo carousel recommends.
struct PromoItem {
    /// A file name in the promo folder.
    std::string icon;
    /// Its id in the store.
    std::string app;
    TexturePtr loadedIcon;
};

/// The promo folder's "data.json".
struct PromoStruct {
    std::vector<PromoItem> items;

    /// Missing members stay empty and unknown ones are ignored. Nothing, for any other fault.
    static std::optional<PromoStruct> FromJson(std::string_view text);
};

}  // namespace Tessarune
