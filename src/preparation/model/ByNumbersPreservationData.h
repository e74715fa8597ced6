#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Tessarune::Preparation {

/// In which order, and where, the colourable layers were tapped. It is never saved.
class ColoringPreservationData {
public:
    /// As a tap id: not coloured yet; or, when colouring, "the next one".
    static constexpr int kNoTap = -1;

    /// Each layer's place in the order.
    std::vector<int> tapId;
    /// World units.
    std::vector<Vec2> tapPosition;

    explicit ColoringPreservationData(int layersCount) : tapId(layersCount, kNoTap), tapPosition(layersCount, {0, 0}) {}
    virtual ~ColoringPreservationData() = default;

    /// The next place in the order.
    int ColoredLayersCount() const { return _coloredLayersCount; }

    virtual void MarkAsColored(int layerId, Vec2 position, int tap);
    /// Puts the counter after the latest tap, and never below 1.
    void GetMaxTapId();

private:
    int _coloredLayersCount = 0;
};

/// Which layers of a picture are coloured.
class ByNumbersPreservationData : public ColoringPreservationData {
public:
    int apiVersion;
    std::vector<bool> layersState;

    ByNumbersPreservationData(int version, int layersCount)
        : ColoringPreservationData(layersCount), apiVersion(version), layersState(layersCount) {}

    void MarkAsColored(int layerId, Vec2 position, int tap) override;

    bool IsEmpty() const;
    bool IsFinished() const;

    /// The text of the state file.
    std::string ToJson() const;
};

}  // namespace Tessarune::Preparation
