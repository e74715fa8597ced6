/*
 * Checks the importer from two sides: in process, by comparing imported pictures with librsvg's
 * painting of the same SVG, and through the tessarune-pack program, by its exit code, its messages
 * and its files. Most drawings are short element strings that Svg wraps in a canvas of 100 by 100,
 * which the importer turns into 10 by 10 units around the origin. In the default mode white paper
 * becomes regions too and black becomes ink without a region, which explains the expected counts
 * and colours.
 */
#include "pack/Importer.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/picture/PictureFile.h"
#include "engine/storage/Json.h"
#include "pack/Comparison.h"
#include "pack/Svg.h"
#include "support/RunningProgram.h"
#include "support/SourceContent.h"

namespace Tessarune::Pack {
namespace {

using namespace testing;

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

VectorPicture Import(std::string_view elements, ImportMode mode = ImportMode::Regions) {
    return ImportSvg(Svg(elements), "test", mode).picture;
}

// Colours in layer order, which the tests rely on: the paper, where there is any, is expected
// first.
std::vector<Color32> ColorsOf(const VectorPicture& picture) {
    std::vector<Color32> colors;
    for (const PictureLayer& layer : picture.layers) colors.push_back(layer.shapes.at(0).color);
    return colors;
}

void ExpectTrueToItsDrawing(const VectorPicture& picture, std::string_view svg) {
    const Comparison comparison = Compare(picture, svg);
    // A picture without triangles has no overlapping, wrong or badly wound pixels either, so
    // something must be covered for the other counts to mean much.
    EXPECT_GT(comparison.coveredPixels, 0);
    EXPECT_EQ(comparison.overlappingPixels, 0);
    EXPECT_EQ(comparison.wrongPixels, 0);
    EXPECT_EQ(comparison.missingPixels, 0);
    EXPECT_EQ(comparison.badTriangles, 0);
}

TEST(Importer, RegionsNeverOverlapAndHaveTheDrawingsColors) {
    const struct {
        const char* what;
        const char* elements;
        // Pieces of paper count as well. The red and blue circles make 3 with the paper around
        // them; the star makes 7, from its five points, its empty middle and the paper outside;
        // the dashed lines leave just the paper, so 1.
        std::size_t regions;
    } cases[] = {
        {"overlapping fills", "<circle cx='40' cy='40' r='25' fill='red'/><circle cx='60' cy='50' r='25' fill='blue'/>",
         3},
        {"neighbours with no line between them",
         "<path d='M0 0H50V100H0z' fill='red'/><path d='M50 0H100V100H50z' fill='blue'/>", 2},
        {"a hidden fill", "<circle cx='50' cy='50' r='9' fill='red'/><circle cx='50' cy='50' r='20' fill='blue'/>", 2},
        {"a line across the paper", "<path d='M-5 20Q50 90 105 20' fill='none' stroke='black' stroke-width='2'/>", 2},
        {"a black fill as ink", "<path d='M0 45H100V55H0z'/>", 2},
        {"a hole", "<path d='M10 10H90V90H10zM30 30H70V70H30z' fill='red' fill-rule='evenodd'/>", 3},
        {"a star that crosses itself", "<path d='M50 5L78 90L5 37H95L22 90z' fill='red' fill-rule='evenodd'/>", 7},
        {"style sheets, use, arcs and transforms",
         "<style>.leaf{fill:#3a5}</style><defs><path id='a' class='leaf' d='M0 0a10 20 0 0 1 20 0z'/></defs>"
         "<use href='#a' x='10' y='30'/><g transform='translate(70 60) rotate(40) scale(-1 1)'><use href='#a'/></g>",
         3},
        {"nested clips",
         "<clipPath id='a'><circle cx='50' cy='50' r='30'/></clipPath><clipPath id='b'><path d='M0 0H100L0 "
         "100z'/></clipPath>"
         "<g clip-path='url(#a)'><path d='M0 0H100V100H0z' fill='red'/>"
         "<path clip-path='url(#b)' d='M0 0H100V100H0z' fill='blue'/></g>",
         3},
        {"a squeezed and mirrored pen",
         "<circle transform='translate(50 50) scale(-3 1)' r='12' fill='red' stroke='black' stroke-width='4'/>", 2},
        {"dashes, caps and joins",
         "<g fill='none' stroke='black' stroke-width='4'><path d='M10 20H90V40' stroke-dasharray='9 4 2' "
         "stroke-dashoffset='3'/>"
         "<path d='M10 90L30 60L50 90' stroke-linecap='square'/><path d='M60 90L75 60L90 90' stroke-linecap='round' "
         "stroke-linejoin='round'/></g>",
         1},
        {"see-through fills",
         "<circle cx='40' cy='40' r='25' fill='red'/><circle cx='60' cy='50' r='25' fill='blue' fill-opacity='.5'/>"
         "<g opacity='.4'><path d='M5 80H30V95H5z'/></g>",
         5},
    };
    for (const auto& drawing : cases) {
        SCOPED_TRACE(drawing.what);
        const VectorPicture picture = Import(drawing.elements);
        // The count catches what pixels cannot show, such as one area split into two regions of
        // the same colour.
        EXPECT_EQ(picture.layers.size(), drawing.regions);
        ExpectTrueToItsDrawing(picture, Svg(drawing.elements));
    }
}

TEST(Importer, EveryPackedPictureOfTheGalleryIsTrueToItsDrawing) {
    int pictures = 0;
    for (const Path& file : std::filesystem::recursive_directory_iterator(SourceContentFolder() / "pictures")) {
        // Leaves out the backs and previews that lie beside the drawings.
        if (!file.string().ends_with("_color.svg")) continue;
        SCOPED_TRACE(file);
        // Reads the number at the start of the folder's name, so "7 Things" gives 7; a name that
        // starts with no number throws.
        const int category = std::stoi(file.parent_path().filename());
        const Path asset = InstallFolder() / fmt::format("content/assets/{}/{}.asset", category, file.stem().string());
        // Compares the installed asset and not a fresh import, so assets packed from older
        // drawings fail here.
        ExpectTrueToItsDrawing(DecodePicture(Files::Read(asset)).value(), Files::Read(file));
        ++pictures;
    }
    // Without this, a folder with no drawings would pass.
    EXPECT_GT(pictures, 0);
}

TEST(Importer, TheCanvasIsCentredWithYUpAndRegionsTooSmallToTapComeLast) {
    const std::string svg =
        Svg("<circle cx='25' cy='80' r='.14' fill='blue'/><path d='M0 0H25V20H0z' fill='red'/>", 50, 100);
    const VectorPicture picture = ImportSvg(svg, "test").picture;

    // Ten drawing units make one canvas unit, so 50 by 100 becomes 5 by 10, with its lowest corner
    // at half of that below zero.
    EXPECT_EQ(picture.canvas, (Rect{-2.5, -5, 5, 10}));
    // Blue is drawn first but comes last, because its circle is only 0.028 units across.
    ASSERT_THAT(ColorsOf(picture), ElementsAre(kWhite, kRed, kBlue));
    const PictureShape& corner = picture.layers[1].shapes[0];
    // The red fill spans x from -2.5 to 0 and y from 3 to 5, as the top of the drawing is the top
    // of the canvas.
    EXPECT_LT(glm::distance(corner.bounds.center(), Vec2(-1.25, 4)), 0.001);
    EXPECT_LT(corner.depth, kUncolorableDepth);
    EXPECT_GE(picture.layers[2].shapes[0].depth, kUncolorableDepth);
}

TEST(Importer, ACircleIsSmoothAtTenfoldZoomWithoutWastingVertices) {
    const VectorPicture picture = Import("<circle cx='50' cy='50' r='10' fill='red'/>");
    // Layer 0 is the paper. The circle is centred on the origin with a radius of 1 unit, so a
    // vertex's length is its distance from the centre.
    const std::vector<Vec2>& rim = picture.layers.at(1).shapes[0].vertices;
    const float radius = glm::length(rim.at(0));
    // The middle of an edge is where a chord strays furthest from the circle. The limit of 0.0015
    // units is 1.5 pixels at that zoom and needs about 58 even steps, so the bound of 120 vertices
    // below leaves room for twice that. The modulo closes the ring from the last vertex to the
    // first.
    for (std::size_t index = 0; index < rim.size(); ++index) {
        // At tenfold zoom a unit fills a screen 1000 pixels wide.
        EXPECT_NEAR(glm::length(rim[index] + rim[(index + 1) % rim.size()]) / 2, radius, 0.0015);
    }
    EXPECT_LT(rim.size(), 120u);
}

TEST(Importer, ABackKeepsEveryPaintInItsOwnColor) {
    const VectorPicture back = Import(
        "<path d='M0 0H100V100H0z'/><circle cx='50' cy='50' r='20' fill='red' stroke='blue'/>", ImportMode::AsPainted);
    // No paper is added, black is kept as a colour, and the stroke gets a layer of its own above
    // its fill.
    ASSERT_THAT(ColorsOf(back), ElementsAre(kBlack, kRed, kBlue));
    EXPECT_EQ(back.layers[0].shapes[0].bounds, back.canvas);
}

TEST(Importer, WhatAPictureCannotHoldIsNamedAndItsShapesAreKept) {
    const ImportedPicture imported = ImportSvg(
        Svg("<filter id='f'><feGaussianBlur stdDeviation='2'/></filter><mask id='m'><circle r='5' fill='white'/></mask>"
            "<linearGradient id='g'><stop stop-color='#c80000'/><stop offset='1' "
            "stop-color='#0000c8'/></linearGradient>"
            "<image width='9' height='9' href='other.png'/><circle cx='20' cy='50' r='9' fill='red' "
            "style='filter:url(#f)'/>"
            "<circle cx='50' cy='50' r='9' fill='blue' mask='url(#m)'/><circle cx='80' cy='50' r='9' fill='url(#g)'/>"),
        "test");
    EXPECT_THAT(imported.warnings, UnorderedElementsAre(HasSubstr("bitmap"), HasSubstr("mask"), HasSubstr("filter"),
                                                        HasSubstr("gradient")));
    // The gradient becomes one colour, halfway between its stops: (200, 0, 0) and (0, 0, 200) give
    // (100, 0, 100).
    EXPECT_THAT(ColorsOf(imported.picture), ElementsAre(kWhite, kRed, kBlue, Color32{100, 0, 100}));
}

TEST(PackProgram, ABadDrawingGetsOneLineThatNamesItAndNoOutputFile) {
    const std::string good = Svg("<circle cx='50' cy='50' r='20' fill='red'/>");
    // Taking 10 characters off the good drawing removes the closing svg tag and the last 4
    // characters of the circle, so it ends inside an attribute.
    const std::pair<std::string, const char*> cases[] = {
        {"", "empty"},
        {"\x89PNG and so on", "no SVG"},
        {"<html><body/></html>", "no SVG"},
        {good.substr(0, good.size() - 10), "cut off"},
        {Svg(""), "no region"},
        {Svg("<path d='M0 0H100V100H0z'/>"), "no region"},
        {"<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'/>", "no region"},
    };
    const TempFolder folder;
    for (const auto& [svg, reason] : cases) {
        Files::Write(folder / "bad.svg", svg);
        RunningProgram program("tessarune-pack", {"import", folder / "bad.svg", folder / "bad.asset"});
        EXPECT_EQ(program.Wait(), EXIT_FAILURE) << svg;
        // MatchesRegex has to match the whole text, so a second line of errors fails.
        EXPECT_THAT(program.Errors(), AllOf(HasSubstr("bad.svg"), HasSubstr(reason), MatchesRegex("[^\n]*\n")));
        // All cases share this output path, so a file left by one would also fail those after it.
        EXPECT_FALSE(Files::Exists(folder / "bad.asset"));
    }
}

TEST(PackProgram, InspectPrintsWhatImportWrote) {
    const TempFolder folder;
    Files::Write(folder / "a.svg", Svg("<path d='M0 0H100V50H0z' fill='red'/>", 100, 50));
    ASSERT_EQ(RunningProgram("tessarune-pack", {"import", folder / "a.svg", folder / "a.asset"}).Wait(), 0);
    RunningProgram inspect("tessarune-pack", {"inspect", folder / "a.asset"});
    ASSERT_EQ(inspect.Wait(), 0);

    // Not const, so that looking up a key that is absent yields null and fails the comparison.
    Json printed = Json::parse(inspect.Output());
    EXPECT_EQ(printed["canvas"], (Json{{"x", -5}, {"y", -2.5}, {"width", 10}, {"height", 5}}));
    // The red fill covers the whole canvas, so no paper is left to make a second layer. Its
    // rectangle takes 4 vertices and two triangles of 3 indices.
    ASSERT_EQ(printed["layers"].size(), 1u);
    Json& shape = printed["layers"][0]["shapes"][0];
    EXPECT_EQ(shape["color"], (Json{255, 0, 0, 255}));
    EXPECT_EQ(shape["depth"], 0);
    EXPECT_EQ(shape["vertices"].size(), 4u);
    EXPECT_EQ(shape["triangles"].size(), 6u);
    // A drawing is not a packed picture, so inspecting it must fail.
    EXPECT_EQ(RunningProgram("tessarune-pack", {"inspect", folder / "a.svg"}).Wait(), EXIT_FAILURE);
}

}  // namespace
}  // namespace Tessarune::Pack
