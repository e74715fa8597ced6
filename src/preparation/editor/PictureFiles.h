#pragma once

#include <vector>

#include "engine/storage/Files.h"

namespace Tessarune::Preparation {

/// A drawing in its collection's folder, and the files that belong beside it.
struct PictureFiles {
    Path drawing;

    /// Throws one clear line for a file that is not a picture of this content folder, since the packer would not
    /// find it.
    static PictureFiles At(const Path& drawing, const Path& contentFolder);
    /// Every picture of the content folder, by collection and name.
    static std::vector<PictureFiles> List(const Path& contentFolder);

    std::string name() const { return drawing.stem(); }
    /// The folder's name: an id, a space and a name.
    std::string collection() const { return drawing.parent_path().filename(); }

    Path back() const { return Beside("_back.svg"); }
    Path rasterBack() const { return Beside("_raster_back.png"); }
    Path rasterFront() const { return Beside("_raster_front.png"); }
    Path preview() const { return Beside("_preview.png"); }
    Path numbers() const { return Beside("_numbers.json"); }
    Path info() const { return Beside("_info.json"); }

    auto operator<=>(const PictureFiles&) const = default;

private:
    Path Beside(const char* ending) const { return drawing.parent_path() / (name() + ending); }
};

}  // namespace Tessarune::Preparation
