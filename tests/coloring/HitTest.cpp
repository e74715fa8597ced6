/*
 * Checks which layer a tap hits, what is measured of a layer, and which colours reach the
 * renderer. The hit and measuring tests share three small layers made of boxes, so the expected
 * numbers can be worked out by hand. The last test passes paints through two picture modifiers and
 * looks at what they changed.
 */
#include <gmock/gmock.h>

#include "coloring/picture/ColorsModifier.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "coloring/picture/SvgUtils.h"
#include "support/EngineTest.h"

namespace Tessarune::Coloring {
namespace {

using testing::ElementsAre;

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kTeal{0, 128, 128, 255};

// Two triangles that share the diagonal from the lower left to the upper right corner. A point
// with equal distances from the left and lower sides, such as 0.5, 0.5 in the first box, lies
// exactly on it.
PictureShape Box(Rect rect, float depth = 0) {
    return {.vertices = {rect.min(), {rect.x, rect.max().y}, rect.max(), {rect.max().x, rect.y}},
            .triangles = {0, 1, 2, 0, 2, 3},
            .bounds = rect,
            .color = kTeal,
            .depth = depth};
}

// The first two layers overlap between 1 and 2 on both axes. The third differs in its depth, which
// keeps it out of the count of active layers unless that count asks for all.
const std::vector<PictureLayer> kLayers = {{"low", {Box({0, 0, 2, 2})}},
                                           {"overlapping", {Box({1, 1, 2, 2}), Box({10, 10, 1, 1})}},
                                           {"speck", {Box({5, 5, 1, 1}, 4000)}}};

TEST(HitTest, FindsTheLayerUnderATap) {
    const struct {
        const char* what;
        Vec2 point;
        float tolerance;
        int layer;
    } cases[] = {
        {"the lower of two", {1.5, 1.4}, 0, 0},
        {"an edge between two triangles", {0.5, 0.5}, 0, 0},
        {"the left bound", {0, 0.5}, 0, 0},
        {"the right bound", {2, 0.5}, 0, -1},
        {"a second shape", {10.5, 10.4}, 0, 1},
        {"a layer that cannot be coloured", {5.5, 5.4}, 0, 2},
        {"near a vertex", {3.05, 3.05}, 0.11f, 1},
        {"near a vertex, without tolerance", {3.05, 3.05}, 0, -1},
        {"near a second shape's vertex", {11.05, 11.05}, 0.11f, -1},
        {"not a number", {NAN, 1}, 0.11f, -1},
    };
    // Bounds include their left side but not their right one. The point 3.05, 3.05 is about 0.071
    // from the corner at 3, 3, so a tolerance of 0.11 reaches it. The same distance from the
    // second box's corner finds nothing, as tolerance does not extend to that shape.
    for (const auto& each : cases) {
        EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(kLayers, each.point, each.tolerance), each.layer) << each.what;
    }
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint({}, {0, 0}, 1), -1);
    // The same point that gave layer 0 above gives layer 1 when the list names that layer first.
    EXPECT_EQ(SvgUtils::GetUncoloredLayerAtPoint(kLayers, std::vector{1, 0}, {1.5, 1.4}, 0), 1);
    EXPECT_EQ(SvgUtils::GetHighestLayerAtPoint(kLayers, {1.5, 1.4}), 1);
    // A triangle shrunk to a point contains that point and nothing beside it.
    EXPECT_TRUE(SvgUtils::PointInTriangle({0, 0}, {0, 0}, {0, 0}, {0, 0}));
    EXPECT_FALSE(SvgUtils::PointInTriangle({1, 0}, {0, 0}, {0, 0}, {0, 0}));
}

TEST(HitTest, MeasuresLayers) {
    EXPECT_EQ(SvgUtils::GetActiveLayersCount(kLayers, false), 2);
    EXPECT_EQ(SvgUtils::GetActiveLayersCount(kLayers, true), 3);
    // The list of flags is one short: the layer without a flag comes out white, like the one whose
    // flag is false.
    EXPECT_THAT(SvgUtils::GetColors32(kLayers, {false, true}), ElementsAre(kWhite, kTeal, kWhite));

    const auto& shapes = kLayers[1].shapes;
    // Only the 2 by 2 box counts; with the small one at 10, 10 the weight would be 5 and the
    // centre would shift.
    EXPECT_FLOAT_EQ(SvgUtils::GetLayerWeight("", shapes), 4);
    EXPECT_LT(glm::distance(SvgUtils::GetLayerCenterMass("", shapes), Vec2(2, 2)), 1e-5);
    Vec2 position;
    float scale = 0;
    SvgUtils::GetLayerNumberPosition("", shapes, position, scale);
    EXPECT_EQ(position, Vec2(2, 2));
    EXPECT_FLOAT_EQ(scale, 2);
}

using LayerColors = EngineTest;

TEST_F(LayerColors, ReachTheRendererOnlyAsFarAsTheyFit) {
    SceneObject& object = NewObject();
    const auto painted = [](PictureModifier& modifier) {
        // All paints start black, so black in a result means that the modifier left that layer
        // alone.
        std::vector<LayerPaint> paints(3, {{kBlack}});
        modifier.PrepareForRendering(paints, {}, false);
        return std::vector{paints[0].shapeColors[0], paints[1].shapeColors[0], paints[2].shapeColors[0]};
    };

    auto& layers = object.Add<SVGLayersColorsModifier>();
    layers.InitColors(kLayers);
    layers.SetColors32AndUpdate(std::vector(2, kTeal));
    // One custom colour for three layers: layer 1 turns white although it was teal before. The red
    // on layer 0 is shown, yet does not make the layer count as coloured.
    layers.SetCustomColors(std::vector{kRed});
    layers.SetColor32AndUpdate(2, kTeal);
    EXPECT_THAT(painted(layers), ElementsAre(kRed, kWhite, kTeal));
    EXPECT_FALSE(layers.IsLayerColored(0));
    EXPECT_TRUE(layers.IsLayerColored(2));

    auto& selection = object.Add<ColorsModifier>();
    selection.useSelection = true;
    selection.layerSelection = {1};
    selection.SetColors(std::vector<Color>(3, kRed));
    EXPECT_THAT(painted(selection), ElementsAre(kBlack, kRed, kBlack));
}

}  // namespace
}  // namespace Tessarune::Coloring
