#include "scenes/coloring/DebugPanel.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/ui/DebugButton.h"
#include "coloring/ui/DebugStats.h"
#include "engine/ui/Ui.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kTabWidth = 112;
constexpr float kTabHeight = 136;
constexpr float kPanelWidth = 720;
constexpr float kRowHeight = 52;
constexpr float kValueWidth = 220;
/// Each card reaches past the screen's edge by its corner, so that only its outer corners are round.
constexpr float kHiddenCorner = kRadiusSmall;
constexpr TextStyle kName{FontFace::Regular, 40, kSlate};
constexpr TextStyle kValue{FontFace::Bold, 40, kInk};

/// The name on the left, and the value, which DebugStats fills in, on the right.
Handle<Label> AddRow(SceneObject& card, int index, const char* term) {
    SceneObject& row =
        AddGroup(card, term)
            .AlongTop(kRowHeight,
                      {.left = kHiddenCorner + kSpaceS, .right = kSpaceS, .top = kSpaceS + index * kRowHeight})
            .object();
    AddLabel(row, "Name", Translate(fmt::format("Coloring/Debug/{}", term)), kName)
        .SetAlignment(Anchor::kLeft)
        .rect()
        .Fill({.right = kValueWidth + kSpaceXs});
    Label& value = AddLabel(row, "Value", "–", kValue).SetAlignment(Anchor::kRight);
    value.rect().Place(Anchor::kRight, {0, 0}, {kValueWidth, kRowHeight});
    return value;
}

}  // namespace

SceneObject& AddDebugPanel(SceneObject& topBar, float barInset, ColoringFreeModeManager& freeMode) {
    constexpr int kRows = 5;
    constexpr float kPanelHeight = kRows * kRowHeight + 2 * kSpaceS;

    // The tab slides from 0, so its holder is the one that stands at the screen's edge.
    SceneObject& edge = AddGroup(topBar, "DebugEdge")
                            .Place(Anchor::kBottomLeft, {-barInset, -kSpaceS - kTabHeight}, {kTabWidth, kTabHeight})
                            .object();
    SceneObject& slide = AddGroup(edge, "Debug").object();
    auto& drawer = slide.Add<DebugButton>();

    // Out of sight, the tab's left corners are too; out, it stands apart from the panel as a whole card.
    UiImage& tab = AddCard(slide, "Tab", kRadiusSmall);
    tab.rect().Fill({.left = -kHiddenCorner}).hitMargin = (kTouchTarget - kTabHeight) / 2;
    AddIcon(tab.object(), "Icon", "bug_report", kViolet, kIconSize).rect().SetAnchoredX(kHiddenCorner / 2);
    tab.object().Add<Button>().onClick.Add(drawer, &DebugButton::OnClick);

    // The tab slides by the panel's width, which takes in the room between the two cards.
    UiRect& panel = AddGroup(slide, "DebugPanel");
    panel.SetAnchors(Anchor::kTopLeft, Anchor::kTopLeft).SetPivot(Anchor::kTopRight);
    panel.SetSizeDelta({kPanelWidth + kHiddenCorner + kSpaceS, kPanelHeight});
    drawer.debugPanel = panel;

    UiImage& card = AddCard(panel.object(), "Card", kRadiusSmall);
    card.rect().Fill({.left = -kHiddenCorner, .right = kHiddenCorner + kSpaceS});
    auto& stats = card.object().Add<DebugStats>();
    stats.freeMode = freeMode;
    stats.frameTime = AddRow(card.object(), 0, "FrameTime");
    stats.drawCalls = AddRow(card.object(), 1, "DrawCalls");
    stats.framesDrawn = AddRow(card.object(), 2, "FramesDrawn");
    stats.regionsFilled = AddRow(card.object(), 3, "RegionsFilled");
    stats.progress = AddRow(card.object(), 4, "Progress");
    return edge;
}

}  // namespace Tessarune::Scenes
