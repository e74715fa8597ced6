#pragma once

#include "coloring/palettes/Palettes.h"

namespace Tessarune::Coloring {

/// The palette page that the player used last, kept in the key-value store so that the next picture opens on it.
struct PaletteSaveData {
    PaletteType paletteType = PaletteType::None;
    int palettePageId = 0;

    void Save(PaletteType type, int pageId);
    /// Anything but a readable choice of one of the four asset types gives None and 0.
    void Load();
};

}  // namespace Tessarune::Coloring
