#pragma once

#include "engine/storage/Files.h"
#include "host/Exchange.h"

namespace Tessarune::Host {

/// The file at a request's path below the folder. Hidden files, and paths that would leave the folder, are not found.
Reply ServeFile(const Path& folder, std::string_view path);

}  // namespace Tessarune::Host
