#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/storage/Files.h"

namespace Tessarune::Pack {

/// What one picture becomes.
struct PackedPicture {
    /// The bytes of each asset, by its key.
    std::map<std::string, std::string> assets;
    std::vector<std::string> warnings;
};

/// A picture as the catalogue lists it, and the folder that holds its drawing.
struct PictureSource {
    std::string name;
    int categoryId = 0;
    Path folder;
    bool isOffline = false;
    bool hasBack = false;
    bool hasRasterBack = false;
    bool hasRasterFront = false;
    Color32 backColor = kBlack;
    float offset = 0;

    /// "10/fox_color": how its asset keys begin.
    std::string Id() const;

    /// Changes whenever anything that goes into its assets does, the packer's own code included.
    std::string Fingerprint() const;

    /// Throws an error that names the file at fault.
    PackedPicture Pack() const;
};

/// The pictures that data.xml lists. Throws FileError for a catalogue that the game could not load, and for a picture
/// with no drawing.
std::vector<PictureSource> ListPictures(const Path& contentFolder);

}  // namespace Tessarune::Pack
