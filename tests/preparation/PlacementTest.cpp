/*
 * Tests where the number of a region is placed and how large it is. The finder derives the outline
 * from the triangles, gathers candidate points inside it, gives each the distance to the nearest
 * outline edge as its radius and turns the point with the largest radius into a label. Small
 * hand-made shapes check these steps one by one. The starter pictures then check the result as a
 * whole, both against the region that is on top at the label and against a slow, plain form of the
 * same rule.
 */
#include <gmock/gmock.h>

#include "Boxes.h"
#include "coloring/picture/SvgUtils.h"
#include "engine/base/Application.h"
#include "engine/storage/Files.h"
#include "preparation/model/NewPositionsFinder.h"
#include "support/LogCapture.h"

namespace Tessarune::Preparation {
namespace {

using namespace NewPositionsFinder;

// Searches the installed assets at any depth and keeps the pictures whose decoded name ends in
// "_color". A file that does not decode throws from value() and so fails the test.
std::vector<VectorPicture> StarterPictures() {
    std::vector<VectorPicture> pictures;
    for (const Path& file : std::filesystem::recursive_directory_iterator(InstallFolder() / "content/assets")) {
        if (file.extension() != ".asset") continue;
        VectorPicture picture = DecodePicture(Files::Read(file)).value();
        if (picture.name.ends_with("_color")) pictures.push_back(std::move(picture));
    }
    return pictures;
}

/// Every side against every other and every point against every edge, with no index and no shortcut.
NData PlainLabel(const PictureShape& shape) {
    const auto corner = [&](std::size_t i) { return shape.vertices[shape.triangles[i]]; };
    const auto sidesAt = [&](std::size_t i) {
        return std::vector<Edge>{
            {corner(i), corner(i + 1)}, {corner(i + 1), corner(i + 2)}, {corner(i), corner(i + 2)}};
    };
    // One contour holds all the edges, since only the distance to the nearest edge counts and not
    // which contour it is in. It is cleared because it has to be constructed from an edge.
    std::vector<Contour> outline{Contour({})};
    std::vector<Edge>& edges = outline.front().Edges;
    edges.clear();
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        for (const Edge& side : sidesAt(i)) {
            // A side met a second time removes the first, so sides shared by two triangles vanish
            // and the outline remains.
            if (std::erase_if(edges, [&](const Edge& edge) { return edge.IsSame(side); }) == 0) edges.push_back(side);
        }
    }

    std::vector<PointWithRadius> points;
    for (std::size_t i = 0; i < shape.triangles.size(); i += 3) {
        for (const auto [v1, v2] : sidesAt(i)) {
            // The middle of an outline side has radius 0, so only sides between triangles give a
            // candidate.
            if (!IsInContours(outline, v1, v2)) points.push_back({(v1 + v2) / 2.0f});
        }
        const Vec2 centroid = (corner(i) + corner(i + 1) + corner(i + 2)) / 3.0f;
        points.push_back({centroid});
        for (const std::size_t at : {i, i + 1, i + 2}) points.push_back({(corner(at) + centroid) / 2.0f});
    }
    SetRadiuses(outline, points);
    return ConvertPointWithRadiusToNdata(FindMaxRadius(points), 0);
}

TEST(PlacementTest, SharedSidesCancelAndAHoleIsAContourOfItsOwn) {
    const PictureLayer square = Box(0, 1);
    ASSERT_EQ(FindContours(square).size(), 1);
    // Each of the two triangles gives the middle of the diagonal, its centroid and three points
    // between centroid and corners, so 2 * 5 = 10 with the diagonal's middle counted twice. That
    // middle is 0.5 from the outline and wins.
    EXPECT_EQ(FindInnerPoints(square, FindContours(square)).size(), 10);
    EXPECT_EQ(FindLayerCenterStraight(square, 0), (NData{{0.5f, 0.5f}, 0.35f}));

    // Six triangles have 18 sides. The 6 inner ones occur twice and cancel, which leaves 3 outer
    // sides and 3 around the hole.
    const PictureLayer ring = MeshLayer({{0, 0}, {0, 9}, {9, 0}, {2, 2}, {2, 4}, {4, 2}},
                                        {0, 1, 3, 1, 4, 3, 1, 2, 4, 2, 5, 4, 2, 0, 5, 0, 3, 5});
    const auto threeEdges = testing::Field(&Contour::Edges, testing::SizeIs(3));
    EXPECT_THAT(FindContours(ring), testing::ElementsAre(threeEdges, threeEdges));

    // The second triangle's diagonal is off by 0.000006 and must still cancel, so 4 of the 6 sides
    // are left.
    const PictureLayer almostShared =
        MeshLayer({{0, 0}, {0, 1}, {1, 1}, {6e-6f, 6e-6f}, {1.000006f, 1.000006f}, {1, 0}}, {0, 1, 2, 3, 4, 5});
    EXPECT_EQ(FindContours(almostShared).at(0).Edges.size(), 4);

    EXPECT_THAT([] { FindLayerCenterStraight(MeshLayer({}, {}), 0); },
                testing::ThrowsMessage<std::logic_error>(testing::StrEq("Empty list")));
}

TEST(PlacementTest, DistanceIsToTheSegmentAndNotItsLine) {
    // The edge from (9, 3) to (4, 3) shows the difference: its line passes at 3, but the nearest
    // point of the segment is the end (4, 3), at 5. For the last edge the foot lies inside, at 12
    // / 5 = 2.4.
    const std::pair<Edge, float> cases[]{{{{2, -1}, {2, 1}}, 2}, {{{3, 4}, {3, 9}}, 5}, {{{-1, 2}, {1, 2}}, 2},
                                         {{{9, 3}, {4, 3}}, 5},  {{{3, 4}, {9, 5}}, 5}, {{{0, 3}, {4, 0}}, 2.4f}};
    for (const auto& [edge, distance] : cases) EXPECT_FLOAT_EQ(edge.DistanceTo({0, 0}), distance);
}

TEST(PlacementTest, ScaleFollowsTheRadius) {
    const LogCapture log;
    // The rule changes at 0.1: that radius gives 0.15, while the slightly larger 0.101 gives
    // 0.1025. A radius of 1 gives no more than 0.35.
    const std::pair<float, float> cases[]{{1, 0.35f},       {0.2f, 0.3f},    {0.101f, 0.1025f}, {0.1f, 0.15f},
                                          {0.05f, 0.0817f}, {0.01f, 0.018f}, {0.002f, 0.005f}};
    for (const auto& [radius, scale] : cases) {
        EXPECT_NEAR(ConvertPointWithRadiusToNdata({{}, radius}, 7).scale, scale, 1e-4) << radius;
    }
    // Only one of the seven radii is small enough to be logged.
    EXPECT_EQ(log.Matching("Very small area 7").size(), 1);
}

TEST(PlacementTest, EveryLabelOfEveryStarterPictureLiesInsideItsOwnRegion) {
    const std::vector<VectorPicture> pictures = StarterPictures();
    ASSERT_FALSE(pictures.empty());
    for (const VectorPicture& picture : pictures) {
        const NumbersData numbers = PlaceLabels(picture.layers);
        for (int id = 0; id < std::ssize(picture.layers); ++id) {
            // Asks for the topmost layer, so a label also fails if it lies in its region but under
            // another one.
            EXPECT_EQ(Coloring::SvgUtils::GetHighestLayerAtPoint(picture.layers, numbers.data.at(id).position), id)
                << picture.name;
        }
    }
}

TEST(PlacementTest, ShortcutsPickTheLabelThatThePlainRulePicks) {
    // The plain rule is quadratic, and would spend the whole test on a few backgrounds.
    constexpr std::size_t kMostVertices = 600;
    int compared = 0;
    for (const VectorPicture& picture : StarterPictures()) {
        for (const PictureLayer& layer : picture.layers) {
            if (layer.shapes.front().vertices.size() > kMostVertices) continue;
            ASSERT_EQ(FindLayerCenterStraight(layer, 0), PlainLabel(layer.shapes.front()))
                << picture.name << " " << layer.name;
            ++compared;
        }
    }
    // Guards against passing with little or nothing compared, should the pictures be missing or
    // the vertex limit skip too many layers.
    EXPECT_GT(compared, 2000);
}

}  // namespace
}  // namespace Tessarune::Preparation
