/*
 * Drives the on-screen parts of colouring by numbers, namely the covers over the regions, the
 * palette strip and the number labels, and checks them by drawn pixels and by their state. The
 * fixture builds the whole desk but keeps its manager switched off and hands the parts a picture
 * and a model itself. Time is advanced by hand, so the checks can fall in the middle of an
 * animation as well as after it. Palette clicks are collected in a list, which shows the order in
 * which colours were chosen.
 */
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/fills/FillShader.h"
#include "engine/render/VectorRenderer.h"
#include "preparation/view/ByNumbersFrontMeshesManager.h"
#include "preparation/view/ByNumbersUiManager.h"
#include "preparation/view/NumbersManager.h"
#include "scenes/preparation/Desk.h"
#include "support/DrawingTest.h"
#include "support/GridPicture.h"

namespace Tessarune::Preparation {
namespace {

using namespace Coloring::FillProperty;
using testing::ElementsAre;

constexpr int kRegions = 4;

// Gives the regions red values of 0, 50, 100 and 150. No two colours are equal, so each region has
// a palette entry of its own and a region's id is also its colour's id.
VectorPicture FourColors() {
    VectorPicture picture = MakeGridPicture(2, 2);
    for (int id = 0; id < kRegions; ++id)
        picture.layers[id].shapes[0].color = {static_cast<std::uint8_t>(50 * id), 0, 200};
    return picture;
}

/// The parts of the authors' scene, driven as a game by numbers would drive them.
class ByNumbersViewTest : public DrawingTest {
protected:
    ByNumbersViewTest() {
        // The manager would tie them to files.
        desk.SetEnabled(false);
        desk.pictureRenderer().SetPicture(std::make_shared<VectorPicture>(picture));
        // The object is created inactive and woken only here, after the manager was disabled and
        // the picture set.
        desk.object().SetActive(true);
        desk.touchCamera->Init(picture.canvas.size());
        covers.Init(picture, nullptr);
        desk.uiManager->Init(data, {}, [this](int id) { clicked.push_back(id); });
    }

    bool IsCovered(int id) const { return covers.FrontMeshes[id].object->IsActive(); }
    Vec2 Middle(int id) const { return covers.FrontMeshes[id].Bounds.center(); }
    Color32 Shown(Vec2 point) const { return ColorAt(desk.touchCamera->camera().WorldToScreen(point)); }

    // Members are initialised in this order, and it matters: the model reads the picture, and the
    // two references below the desk are taken from it.
    VectorPicture picture = FourColors();
    ByNumbersData data{picture.layers, ByNumbersPaletteColors(kRegions), -1};
    PreprocessingManager& desk = Scenes::BuildDesk(NewObject(false));
    ByNumbersFrontMeshesManager& covers = *desk.frontMeshesManager;
    NumbersScroll& strip = *desk.uiManager->numbersScroll;
    std::vector<int> clicked;
};

TEST_F(ByNumbersViewTest, ACoverDissolvesFromTheTap) {
    // Lies 0.45 of the width from the centre, just inside the edge at 0.5, so a dissolve that
    // starts in the middle reaches it late.
    const Vec2 nearEdge = Middle(1) + Vec2(0.45f * covers.FrontMeshes[1].Bounds.width, 0);
    covers.dissolveTweenTime = 2;
    covers.AnimateDissolve(1, Middle(1), kBlack, false);
    RunSeconds(0.4);
    EXPECT_EQ(Shown(Middle(1)), data.svgColors[1]);
    EXPECT_EQ(Shown(nearEdge), kWhite);

    RunSeconds(0.9);
    // After 1.3 s in all the cover is already off, though the tween time was set to 2.
    EXPECT_FALSE(IsCovered(1));
    EXPECT_EQ(Shown(nearEdge), data.svgColors[1]);
    EXPECT_EQ(covers.FrontMeshes[1].material->color(), Color(kBlack));
}

TEST_F(ByNumbersViewTest, OnlyAnotherListRestartsTheHighlight) {
    const auto highlight = [&](int id) { return covers.FrontMeshes[id].material->GetFloat(Highlight); };
    covers.HighlightLayers(data.GetCurrentLayersById(0));
    RunSeconds(1);
    // The same list again must leave the highlight at its full 1. No frame runs before the check,
    // so a restart would show as a lower value.
    covers.HighlightLayers(data.GetCurrentLayersById(0));
    EXPECT_EQ(highlight(0), 1);
    covers.HighlightLayers(data.GetCurrentLayersById(2));
    EXPECT_EQ(highlight(0), 0);
    // Removing the highlight also forgets the list. Otherwise the call after it would count as a
    // repeat and region 2 would not light up again.
    covers.RemoveCurrentHighlight();
    covers.HighlightLayers(data.GetCurrentLayersById(2));
    RunSeconds(1);
    EXPECT_EQ(highlight(2), 1);
}

TEST_F(ByNumbersViewTest, TheReplayFollowsTheTapsAndCanBeCutShort) {
    // Region 3 is coloured before region 0, against the order of their ids, so a replay that
    // merely walked through the ids would uncover 0 first.
    for (const int id : {3, 0}) data.UpdateColorLayerId(id, Middle(id), -1);
    int completions = 0;
    covers.ReproduceColoring(data.PreservationData(), [&] { ++completions; });
    RunSeconds(0.85);
    EXPECT_FALSE(IsCovered(3));
    EXPECT_TRUE(IsCovered(0));
    RunSeconds(4.3);
    EXPECT_FALSE(IsCovered(0));
    // Region 1 was never coloured, so its cover is still there when the replay has ended.
    EXPECT_TRUE(IsCovered(1));
    EXPECT_EQ(completions, 1);

    covers.ReproduceColoring(data.PreservationData(), [&] { ++completions; });
    // A new replay puts the covers back at once, and stopping it shows the coloured state without
    // waiting for a frame. Of the two callbacks passed in this round just one is run, even after
    // the time a full replay would take.
    EXPECT_EQ(Shown(Middle(0)), kWhite);
    covers.StopReproduceColoring(data.PreservationData(), [&] { ++completions; });
    EXPECT_EQ(Shown(Middle(0)), data.svgColors[0]);
    RunSeconds(6);
    EXPECT_EQ(completions, 2);
}

TEST_F(ByNumbersViewTest, AFinishedColorCollapsesAndHandsOnToItsNeighbour) {
    const float width = strip.content().width();
    // Finishing 1 selects 2 on its right. Finishing 3, the last, turns back to 2, and finishing 2
    // leaves only 0. Each finished button takes 206 off the width of the strip.
    for (const int id : {1, 3, 2}) EXPECT_TRUE(strip.FinishAndClickOnNextColor(id));
    RunSeconds(1);
    EXPECT_NEAR(strip.content().width(), width - 3 * 206, 0.01f);
    // With no colour left to go to, the call returns false and adds no click.
    EXPECT_FALSE(strip.FinishAndClickOnNextColor(0));
    EXPECT_THAT(clicked, ElementsAre(2, 2, 0));
}

TEST_F(ByNumbersViewTest, AFullBarStaysUntilItsAnimationEnds) {
    strip.SelectPaletteButton(1);
    const auto& bar = *strip.progressesParent->GetInChildren<ColorProgressManager>(true);
    // Rounds down, so an unfinished colour does not read 100 %.
    strip.SetPaletteProgress(1, 0.999f);
    EXPECT_EQ(bar.progressText->text(), "99 %");

    strip.AnimatePaletteProgress(1, 1);
    // Choosing another colour would normally put this bar away, but it has to stay until its run
    // to 100 % is over.
    strip.ClickOnColor(2);
    EXPECT_TRUE(bar.object().IsActive());
    RunSeconds(0.6);
    EXPECT_EQ(bar.progressText->text(), "100 %");
    EXPECT_FALSE(bar.object().IsActive());
}

TEST_F(ByNumbersViewTest, LabelsHideWhenSmallAndMayBeMissing) {
    NumbersData numbers;
    // Two labels for four regions: the missing ones are logged, and highlighting region 3 logs as
    // well instead of failing.
    numbers.data = {{{1, 2}, 0.2f}, {{3, 4}, 0.4f}};
    NumbersManager& labels = *desk.numbersManager;
    labels.Init(&numbers, data);
    EXPECT_TRUE(log.Contains("Layers length more than numbers, id = 3"));
    labels.HighlightNumbers(data.GetCurrentLayersById(3));
    EXPECT_TRUE(log.Contains("Something went wrong on HighlightNumbers at 3"));

    desk.touchCamera->UpdateNumbersZoom();
    // At this zoom the label of scale 0.2 is too small to show, while the one of 0.4 stays.
    EXPECT_FALSE(labels.GetNumbers()[0]->object().IsActive());
    EXPECT_TRUE(labels.GetNumbers()[1]->object().IsActive());
    EXPECT_EQ(Vec2(labels.GetNumberPosition(1)), Vec2(3, 4));
    labels.RemoveNumber(1);
    EXPECT_EQ(labels.GetNumberPosition(1), Vec3(0));
}

}  // namespace
}  // namespace Tessarune::Preparation
