#include "coloring/picture/PreviewManager.h"
#include "engine/picture/Framing.h"
#include "support/EngineTest.h"

namespace Tessarune::Coloring {
namespace {

TEST(FramingTest, TheSquareOfTheShorterSideStaysOnTheCanvas) {
    struct Case {
        Vec2 canvas;
        float offset;
        float framed;
    };
    for (const auto& [canvas, offset, framed] : {
             Case{{10, 10}, -1.6f, 0},   // a square drawing has no room at all
             Case{{10, 6}, 1.5f, 1.5f},  // within the 2 to spare on either side
             Case{{10, 6}, -5, -2},      // held at the left edge
             Case{{6, 10}, 3, 2},        // along y for a tall one, at its top
             Case{{6, 10}, -2, -2},      // exactly at an edge
         }) {
        EXPECT_FLOAT_EQ(ClampFrameOffset(canvas, offset), framed) << canvas.x << "x" << canvas.y << " " << offset;
    }
}

class PreviewFramingTest : public EngineTest {};

// The game frames what the catalogue says, and a catalogue written by hand may say too much.
TEST_F(PreviewFramingTest, AnOffsetOffThePictureIsHeldAtItsEdge) {
    SceneObject& object = NewObject();
    auto& preview = object.Add<PreviewManager>();
    preview.previewCamera = object.Add<Camera>();
    preview.InitCamera(10, 10, -1.6f);
    EXPECT_EQ(preview.GetOffset(), 0);
    preview.InitCamera(10, 6, -5);
    EXPECT_FLOAT_EQ(preview.GetOffset(), -2);
    preview.SetOffset(7);
    EXPECT_FLOAT_EQ(preview.GetOffset(), 2);
    EXPECT_FLOAT_EQ(object.position().x, 2);
}

}  // namespace
}  // namespace Tessarune::Coloring
