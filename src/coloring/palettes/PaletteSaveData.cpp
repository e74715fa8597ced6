/*
 * Writes a palette type and page id as one JSON record under a single key of the store, and reads
 * them back. Loading resets to the defaults first and then takes the stored pair as a whole or not
 * at all.
 */
#include "coloring/palettes/PaletteSaveData.h"

#include <nlohmann/json.hpp>

#include "core/session/CommonStrings.h"
#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace Tessarune::Coloring {

void PaletteSaveData::Save(PaletteType type, int pageId) {
    paletteType = type;
    palettePageId = pageId;
    const Json record{{"paletteType", static_cast<int>(type)}, {"palettePageId", pageId}};
    GetStore().SetString(CommonStrings::SavePaletteDataKey, record.dump());
    Log::Info("Save palette data. Palette type = {}. Page id = {}.", ToString(type), pageId);
}

void PaletteSaveData::Load() {
    *this = {};
    const std::string text = GetStore().GetString(CommonStrings::SavePaletteDataKey);
    if (text.empty()) return;

    try {
        const Json record = Json::parse(text);
        const PaletteSaveData stored{static_cast<PaletteType>(record.value("paletteType", 0)),
                                     record.value("palettePageId", 0)};
        // Only the type is checked: a stored 4 and 7 load as Texture and page 7, while type 5
        // leaves None and 0.
        if (IsAssetType(stored.paletteType)) *this = stored;
        Log::Info("Success load palette data. Palette type = {}. Page id = {}.", ToString(paletteType), palettePageId);
    } catch (const Json::exception& error) {
        Log::Error("Error on load palette saved data! \nException: {}", error.what());
    }
}

}  // namespace Tessarune::Coloring
