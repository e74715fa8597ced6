#pragma once

#include "coloring/palettes/Palettes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "scenes/coloring/PreviewSheet.h"

/// The drawings of the palette panel that are more than a plain image. Each is one object, since there are hundreds.
namespace Tessarune::Scenes {

/// A glossy disc of paint, with a rim that keeps pale colours apart from the sheet. It keeps a margin inside its
/// rectangle, which is its touch target.
class SwatchImage : public UiImage {
public:
    /// With a sheet, its texture is taken from there.
    explicit SwatchImage(float diameter, PreviewSheetPtr sheet = nullptr)
        : _diameter(diameter), _sheet(std::move(sheet)) {}

    void Paint(Painter& painter, const Rect& bounds) override;

private:
    float _diameter;
    PreviewSheetPtr _sheet;
};

/// A few of a page's fills side by side.
class RibbonImage : public Graphic {
public:
    RibbonImage(const Coloring::GradientPalette& page, PreviewSheetPtr sheet);

    void Paint(Painter& painter, const Rect& bounds) override;

private:
    std::vector<Coloring::GradientColor> _stripes;
    PreviewSheetPtr _sheet;
};

/// Text on a white pill that fades with it, so it can be read over any colours.
class PlateLabel : public Label {
public:
    void Paint(Painter& painter, const Rect& bounds) override;
};

/// Hue by angle and saturation by distance from the centre. Its texture is made when it is first drawn.
class HueWheelImage : public UiImage {
public:
    void Paint(Painter& painter, const Rect& bounds) override;
};

}  // namespace Tessarune::Scenes
