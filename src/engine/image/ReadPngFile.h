#pragma once

#include "engine/image/Png.h"
#include "engine/scene/OnWorker.h"
#include "engine/storage/Files.h"

namespace Tessarune {

/// For a routine to wait for. The file is read and decoded on a worker; a missing or damaged one gives nothing, and so
/// does one with a side over `largestSide`.
inline auto ReadPngFile(Path path, int largestSide = Png::kLargestSide) {
    return OnWorker([path = std::move(path), largestSide]() -> std::optional<Image> {
        const std::optional<std::string> bytes = Files::TryRead(path);
        return bytes ? Png::Decode(*bytes, largestSide) : std::nullopt;
    });
}

}  // namespace Tessarune
