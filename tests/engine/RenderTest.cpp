/*
 * Draws small scenes and reads pixels back to check depth, clipping, batching, render targets,
 * image scaling, masks and the reuse of what was drawn before. The fixture supplies one camera and
 * a helper for coloured squares, and ColorInWorld turns a world point into the screen pixel to
 * read. Several tests change one thing between two reads, so that a stale picture shows up as a
 * wrong colour.
 */
#include "engine/image/Png.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "support/DrawingTest.h"

namespace Tessarune {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kBlue{0, 0, 255};

class Render : public DrawingTest {
protected:
    Render() { camera.object().SetLocalPosition({0, 0, -10}); }

    static MeshRenderer& AddSquare(Vec3 position, float side, Color color) {
        auto& square = NewObject().Add<MeshRenderer>();
        square.SetMesh(Mesh::Quad());
        // A material for each square, so that colouring one leaves the others alone, and so that
        // thousands of squares also mean thousands of materials.
        square.SetMaterial(Material::Create());
        square.material()->SetColor(color);
        square.object().SetLocalPosition(position);
        square.object().SetLocalScale(side);
        return square;
    }

    Color32 ColorInWorld(Vec2 point) const { return ColorAt(camera.WorldToScreen(point)); }

    // Initialised before the constructor's body runs, which then moves it to z = -10. Squares need
    // a larger z than that to be seen.
    Camera& camera = NewObject().Add<Camera>();
};

TEST_F(Render, SmallerZIsInFrontAndYIsUpInAClippedViewport) {
    // Starts a quarter up and is a full screen high, so it would reach 1.25 and is cut at the top
    // edge. The strip below it keeps the screen's white, as the read at y = 100 checks.
    camera.SetViewport({0, 0.25f, 1, 1});
    camera.SetBackground(kBlack);
    MeshRenderer& front = AddSquare({0, 3, -1}, 1, kRed);
    AddSquare({0, 3, 1}, 2, kBlue);
    // Lies at z = -11, behind the camera at -10, so the background must show in its place.
    AddSquare({0, -3, -11}, 2, kBlue);

    EXPECT_EQ(camera.PixelRect().max().y, GetScreen().height);
    EXPECT_GT(camera.WorldToScreen({0, 3}).y, camera.WorldToScreen({0, 0}).y);
    EXPECT_EQ(ColorInWorld({0, 3}), kRed);
    EXPECT_EQ(ColorInWorld({0.8f, 3}), kBlue);
    EXPECT_EQ(ColorInWorld({0, -3}), kBlack);
    EXPECT_EQ(ColorAt({270, 100}), kWhite);

    front.SetRenderLayer(11);
    // 257 is 256 + 1, layers 0 and 8. Layer 11 would need 2048, so the front square disappears and
    // the blue one behind it shows.
    camera.SetCullingMask(257);
    EXPECT_EQ(ColorInWorld({0, 3}), kBlue);
}

TEST_F(Render, ThousandsOfMaterialsAreOneCallAndAStillFrameIsNotDrawn) {
    MeshRenderer& square = AddSquare({0, 0, 0}, 1, kBlue);
    RunFrames();
    // More than the batcher has room for, so that it starts over.
    for (int i = 0; i < 6000; ++i) AddSquare({0, 2, 0}, 0.01f, kRed);
    RunFrames();
    EXPECT_EQ(GetRenderer().drawCount(), 1);
    // The blue square was added before the thousands, so its colour must survive the batcher
    // starting over.
    EXPECT_EQ(ColorInWorld({0, 0}), kBlue);

    const auto drawn = GetRenderer().framesDrawn();
    // Sets the colour it already has. That must not count as a change, or the next five frames
    // would be drawn for nothing.
    square.material()->SetColor(kBlue);
    RunFrames(5);
    EXPECT_EQ(GetRenderer().framesDrawn(), drawn);

    square.material()->SetColor(kRed);
    // No frame is run after the change, so reading the pixel has to bring the picture up to date
    // itself.
    EXPECT_EQ(ColorInWorld({0, 0}), kRed);
}

TEST_F(Render, ATargetIsUprightInAPngAndOnACanvas) {
    AddSquare({0, 2.5f, 0}, 5, kRed);
    // Disabled, the camera draws when Render is called and not along with the frames.
    camera.SetEnabled(false);
    camera.SetTarget(RenderTarget::Create(64, 64));
    camera.Render();

    const std::string png = Png::Encode(camera.target()->ReadPixels());
    // Rows of an image count from the top, so row 4 falls in the square, which covers y from 0 to
    // 5, and row 60 in the empty lower half.
    EXPECT_EQ(Png::Decode(png)->At(32, 4), kRed);
    EXPECT_EQ(Png::Decode(png)->At(32, 60), kWhite);
    EXPECT_FALSE(Png::Decode(png.substr(0, png.size() / 2)));

    auto& image = NewObject().Add<Canvas>().object().AddChild("Image").Add<UiImage>();
    // The same picture comes once straight from the render target and once through a PNG. Both
    // must stand upright, so neither path may flip the rows.
    for (const TexturePtr& texture : {camera.target()->texture(), Texture::FromPng(png)}) {
        image.SetTexture(texture);
        EXPECT_EQ(ColorAt({270, 900}), kRed);
        EXPECT_EQ(ColorAt({270, 200}), kWhite);
    }
}

TEST_F(Render, AnImageDrawnSmallShowsTheMeanOfItsPixels) {
    // Odd sides, so that the smaller levels leave a row and a column out.
    Image checks(129, 65);
    for (int row = 0; row < checks.height; ++row) {
        for (int column = 0; column < checks.width; ++column)
            checks.At(column, row) = (row + column) % 2 ? kRed : kBlue;
    }
    auto& image = NewObject().Add<Canvas>().object().AddChild("Image").Add<UiImage>();
    image.SetTexture(Texture::FromImage(checks));
    // Far smaller than the 129×65 pixels of the checks. Sampling single pixels would give pure red
    // or pure blue; the mean of equal shares leaves both channels near 128.
    image.rect().Place(Anchor::kCenter, {0, 0}, {40, 20});
    const Color32 seen = ColorAt(image.rect().ScreenBounds().center());
    for (const std::uint8_t channel : {seen.r, seen.b}) EXPECT_NEAR(channel, 128, 8);
    EXPECT_EQ(seen.g, 0);
}

TEST_F(Render, AnImageDrawnInStripsHasNoSeams) {
    // Turned by 20 degrees so that its edges run at a slant across the borders between strips,
    // where a shift of one pixel would show.
    AddSquare({1, 1, 0}, 7, kRed).object().SetRotation(20);
    camera.SetEnabled(false);
    camera.SetTarget(RenderTarget::Create(640, 640));
    camera.Render();

    const Image whole = camera.target()->ReadPixels();
    const Image joined = camera.RenderToImage();
    ASSERT_EQ(joined.pixels.size(), whole.pixels.size());
    int different = 0;
    for (std::size_t i = 0; i < whole.pixels.size(); ++i) different += joined.pixels[i] != whole.pixels[i];
    // Fewer than 20 of 640 × 640 = 409600 pixels may differ; a visible seam would change many
    // more.
    EXPECT_LT(different, 20) << "rounding may flip a sample along an edge";
}

TEST_F(Render, MasksAndGroupsApplyToTheirChildren) {
    SceneObject& window = NewObject().Add<Canvas>().object().AddChild("Window");
    window.rect().Place(Anchor::kCenter, {0, 0}, {800, 800});
    // 400 is half the window's side, which rounds it to a circle: the centre shows the fill, while
    // a point 10 pixels in from the corner stays white.
    window.Add<Mask>(400);
    auto& fill = window.AddChild("Fill").Add<UiImage>();
    fill.SetColor(kBlack);
    // Negative insets make the fill reach 500 units beyond the window on all sides, so the white
    // above the window is the mask's doing.
    fill.rect().Fill(Insets::All(-500));

    const Rect area = window.rect().ScreenBounds();
    EXPECT_EQ(ColorAt(area.center()), kBlack);
    EXPECT_EQ(ColorAt(area.min() + Vec2(10)), kWhite);
    EXPECT_EQ(ColorAt({area.center().x, area.max().y + 10}), kWhite);

    window.Add<CanvasGroup>().SetAlpha(0.5f);
    // Black at half strength over white gives 255 × 0.5, about 128.
    EXPECT_NEAR(ColorAt(area.center()).r, 128, 1);
}

TEST_F(Render, AnOpaquePanelLooksTheSameWhenOnlyTheWorldBehindItMoves) {
    camera.SetBackground(kBlack);
    MeshRenderer& square = AddSquare({0, -3, 0}, 2, kRed);
    auto& preview = NewObject().Add<Camera>();
    preview.object().SetLocalPosition({0, 0, -10});
    preview.SetTarget(RenderTarget::Create(64, 64));
    preview.SetBackground(kBlack);

    auto& panel = NewObject().Add<Canvas>().object().AddChild("Panel").Add<UiImage>();
    panel.rect().AlongBottom(1000);
    auto& badge = panel.object().AddChild("Badge").Add<UiImage>();
    // Half transparent, so its pixels depend on blending over the panel, and a kept copy that
    // blended differently would not match.
    badge.SetColor(Color(0, 0, 1, 0.5f));
    badge.rect().Place(Anchor::kRight, {-100, 0}, {400, 400});
    auto& picture = panel.object().AddChild("Picture").Add<UiImage>();
    picture.SetTexture(preview.target()->texture());
    picture.rect().Place(Anchor::kLeft, {100, 0}, {400, 400});
    const Vec2 inPicture = picture.rect().ScreenBounds().center();
    EXPECT_EQ(ColorAt(inPicture), kBlack);

    square.object().SetLocalXY({0, 3});
    const Image moved = GetRenderer().ReadScreen();
    EXPECT_EQ(ColorInWorld({0, 3}), kRed);
    // Changing the badge and reading the screen forces the panel to be painted anew; the old
    // colour then returns for a fair comparison with the frame in which only the square had moved.
    badge.SetColor(kRed);
    GetRenderer().ReadScreen();
    badge.SetColor(Color(0, 0, 1, 0.5f));
    const Image repainted = GetRenderer().ReadScreen();
    ASSERT_EQ(moved.pixels.size(), repainted.pixels.size());
    EXPECT_TRUE(moved.pixels == repainted.pixels) << "the panel kept from an earlier frame differs from a new one";

    // Moves the square to the centre of the preview camera's view. The panel's own settings have
    // not changed, but the texture it shows has, so a kept copy may not be used here.
    square.object().SetLocalXY({0, 0});
    EXPECT_EQ(ColorAt(inPicture), kRed) << "a picture of the world in the panel follows the world";
}

// Unlike the panel above, the bar is never altered after its colour is first read, so its very
// first drawing has to be fit for reuse.
TEST_F(Render, AnOpaqueBarKeptFromItsFirstFrameStillShows) {
    camera.SetBackground(kBlack);
    MeshRenderer& square = AddSquare({0, 3, 0}, 2, kRed);
    auto& bar = NewObject().Add<Canvas>().object().AddChild("Bar").Add<UiImage>();
    bar.rect().AlongBottom(300);
    bar.SetColor(kBlue);
    const Vec2 inBar = bar.rect().ScreenBounds().center();
    EXPECT_EQ(ColorAt(inBar), kBlue);

    // Only the world moves, so the bar comes from the copy made when it was first drawn.
    square.object().SetLocalXY({0, 2});
    EXPECT_EQ(ColorInWorld({0, 2}), kRed);
    EXPECT_EQ(ColorAt(inBar), kBlue);
}

}  // namespace
}  // namespace Tessarune
