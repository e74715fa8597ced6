#pragma once

#include <functional>
#include <string_view>

#include "engine/storage/Files.h"

namespace Tessarune::Pack {

struct BuildSummary {
    int pictures = 0;
    /// Those that were imported anew.
    int packed = 0;
};

/// Hears progress and warnings, a line at a time and never from two threads at once.
using BuildReporter = std::function<void(std::string_view line)>;

/// Packs the authors' content folder into static files for a web server:
///
///     tags.xml  data.xml  promo/...
///     assets/manifest.json  assets/<key>
///     bundled/              what ships with the game: the catalogue, and the offline pictures with their own manifest
///
/// Uses every core, redoes only what changed, and removes what an earlier build wrote that is no longer wanted.
/// After a failure the catalogue and the manifests are still the old ones. Throws an error that names the file at
/// fault.
BuildSummary BuildContent(const Path& contentFolder, const Path& outFolder, const BuildReporter& report = {});

}  // namespace Tessarune::Pack
