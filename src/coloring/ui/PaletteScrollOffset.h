#pragma once

#include "engine/ui/Canvas.h"

namespace Tessarune::Coloring {

/// Something that makes room for the banner.
class IBannerOffset {
public:
    virtual ~IBannerOffset() = default;

    /// The banner's height in pixels; 0 without one.
    virtual void SetOffset(float offset) = 0;
};

/// Raises its rectangle's top edge by the banner and the bottom inset, and follows the banner while it is enabled.
class PaletteScrollOffset : public Component, public IBannerOffset {
public:
    Handle<Canvas> canvas;

    void SetOffset(float offset) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;

private:
    Vec2 _offsetMax{0, 0};
};

}  // namespace Tessarune::Coloring
