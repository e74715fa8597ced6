#pragma once

#include "engine/ui/Canvas.h"

namespace Tessarune::Utils {

enum class OffsetType {
    None = 0,
    /// The whole rectangle steps aside.
    Move = 1,
    /// The near edge steps aside.
    Compress = 2,
    /// The far edge moves out, so that a bar reaches under the obstacle and keeps its room.
    Stretch = 3,
    /// The rectangle stays, and its layout keeps the room free at that end: a list runs on under the obstacle, and its
    /// last item comes to rest clear of it.
    Pad = 4
};

/// Keeps its rectangle clear of the notch, the system bar and the banner. The banner is followed as it changes.
class RectOffsetUtility : public Component {
public:
    /// Waits for a call of Init instead of the scene's start.
    bool initByUser = false;
    bool topSafeArea = false;
    bool bottomSafeArea = false;
    bool bannerAd = false;
    OffsetType type = OffsetType::None;
    Handle<Canvas> canvas;
    /// Multiplies the top inset.
    float androidCoefficient = 1;

    // These have no effect on a portrait screen of this platform.
    bool leftSafeArea = false;
    bool rightSafeArea = false;
    float iosCoefficient = 0.5f;

    void Init();

    void OnCreated() override;
    void OnStart() override;

private:
    void ApplyBanner(float height);
    void MakeRoom(bool isAtTop, float pixels);

    float _appliedBanner = 0;
};

}  // namespace Tessarune::Utils
