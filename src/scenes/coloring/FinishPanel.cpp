#include "scenes/coloring/FinishPanel.h"

#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/FinishScreenBottomPanel.h"
#include "coloring/finish/FinishShares.h"
#include "coloring/finish/ShareBubble.h"
#include "scenes/Clearance.h"
#include "scenes/Widgets.h"
#include "scenes/coloring/NextPicturesSheet.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kDiscSize = 128;
constexpr float kCaptionHeight = 56;
constexpr float kToolHeight = kDiscSize + kCaptionHeight;
/// A panel with this much of the screen gives the community button a row of its own.
constexpr float kRoomForTwoRows = 1000;
constexpr float kContentWidth = 1440 - 2 * kSpaceM;
constexpr float kCommunityWidth = 470;

/// A disc over its caption; the two are one button.
Button& AddTool(SceneObject& row, std::string name, std::string icon) {
    SceneObject& tool = AddGroup(row, name).object();
    LayoutOf(tool).SetPreferredSize({0, kToolHeight});
    LayoutOf(tool).flexible = 1;
    UiImage& disc = AddImage(tool, "Disc", kLavenderPale, kFullyRound);
    disc.rect().Place(Anchor::kTop, {0, 0}, Vec2(kDiscSize));
    AddIcon(disc.object(), "Icon", std::move(icon), kVioletDeep, 72);
    AddLabel(tool, "Caption", Translate("Finish/" + name), kCaption.Sized(36)).rect().AlongBottom(kCaptionHeight);
    return tool.Add<Button>();
}

/// Lies under the sheet of next pictures, and shows when that has nothing to offer.
void AddNothingLeftNote(SceneObject& panel, float drop) {
    constexpr Vec2 kSize{860, 120};
    AddParagraph(panel, "NothingLeft", Translate("Finish/NothingLeft"), kCaption)
        .rect()
        .Place(Anchor::kTop, {0, -drop - kSpaceXs}, kSize);
}

Button& AddShareTarget(ShareBubble& bubble, std::string name, std::string icon) {
    const std::string text = Translate("Finish/Share/" + name);
    Button& button = AddButton(bubble.bubble->object(), std::move(name), text, ButtonStyle::Secondary, std::move(icon));
    button.object().Get<LinearLayout>()->alignment = Anchor::kLeft;
    bubble.buttons.emplace_back(button.rect());
    return button;
}

}  // namespace

FinishButtons BuildFinishPanel(SceneObject& parent, FinishScreenManager& finish, Action goToMenu) {
    const float room = parent.rect().height() - FinishLayout::bottomPanelAnchoredPositionY();
    const bool hasTwoRows = room >= kRoomForTwoRows;

    // The white sheet reaches further down than the panel, so that its overshoot shows no gap.
    SceneObject& panel = AddGroup(parent, "BottomPanel").AlongTop(room + kSpaceXl).object();
    AddCard(panel, "Sheet", kRadiusSheet).rect().Fill({.bottom = -kRadiusSheet});
    FinishLayout& layoutOfScreen = *finish.layout;
    layoutOfScreen.bottomPanel = panel.rect();
    layoutOfScreen.freeModePanel = panel.Add<FinishScreenBottomPanel>();

    const float margin = hasTwoRows ? kSpaceL : kSpaceS + kSpaceXs;
    LinearLayout& layout = AddRow(panel, "Buttons", 0);
    SceneObject& row = layout.object();
    const float rowWidth = std::min(parent.rect().width() - 2 * kSpaceM, kContentWidth + 4 * kSpaceL);
    row.rect().Place(Anchor::kTop, {0, -margin}, {rowWidth, kToolHeight});
    layoutOfScreen.freeModePanel->bottomButtonsLayout = layout;
    // All that the sheet's rim can spare.
    layoutOfScreen.freeModePanel->paddingTop = -kSpaceXs;
    layoutOfScreen.freeModePanel->paddingBottom = kSpaceXs;

    FinishShares& shares = *finish.shares;
    AddTool(row, "SaveImage", "file_download").onClick.Add(shares, &FinishShares::OnSaveImageClick);
    AddTool(row, "SaveVideo", "videocam").onClick.Add(shares, &FinishShares::OnSaveVideoClick);
    Button& share = AddTool(row, "Share", "share");
    share.onClick.Add(shares, &FinishShares::OnShareClick);
    AddTool(row, "Rate", "star").onClick.Add(finish, &FinishScreenManager::OnRateAppClick);

    float drop = margin + kToolHeight + kSpaceXs;
    Button& community =
        AddButton(hasTwoRows ? panel : row, "Community", Translate(hasTwoRows ? "Finish/Community" : "Finish/Publish"),
                  ButtonStyle::Primary, "public");
    community.object().Get<LinearLayout>()->padding = Insets::Sides(kSpaceM);
    if (hasTwoRows) {
        community.rect().Place(Anchor::kTop, {0, -drop - kSpaceS}, {kContentWidth - 2 * kSpaceM, kTouchTarget});
        drop += kSpaceS + kTouchTarget + kSpaceL;
    } else {
        // The button's shadow reaches below the row, and the sheet's handle stands clear of it, as on two rows.
        drop += (kTouchTarget - kToolHeight) / 2 + kSpaceL - kSpaceXs;
        LayoutOf(community.object()).SetPreferredSize({kCommunityWidth, kTouchTarget});
        // A disc stands in the middle of its share of the row. Keeping the button as far from the right edge as the
        // first disc is from the left balances the row: with p that far, each share is 2p + disc wide.
        constexpr int kTools = 4;
        layout.padding.right = (rowWidth - kCommunityWidth - kTools * kDiscSize) / (2 * kTools + 1);
    }

    AddNothingLeftNote(panel, drop);
    BuildNextPicturesSheet(finish, drop, std::move(goToMenu));
    return {share, community};
}

void BuildShareBubble(SceneObject& parent, FinishScreenManager& finish, Button& shareButton) {
    constexpr float kWidth = 760;
    constexpr float kTailSide = 56;
    SceneObject& root = AddGroup(parent, "ShareBubble", false).object();
    auto& bubble = root.Add<ShareBubble>();
    finish.shareBubble = bubble;
    finish.shares->shareBubble = bubble;
    bubble.shareButton = shareButton.rect();

    auto& background = AddImage(root, "Background", Color(kInk).WithAlpha(0.25f)).object().Add<Button>();
    background.pressedScale = 1;
    background.onClick.Add(bubble, &ShareBubble::OnBackgroundClick);

    bubble.pivot = AddGroup(root, "Pivot").Place(Anchor::kCenter, {0, 0}, {0, 0});
    SceneObject& card = AddCard(bubble.pivot->object(), "Bubble", kRadiusSheet).SetShadow(kRaisedShadow).object();
    bubble.bubble = card.rect().Place(Anchor::kBottom, {0, kToolHeight / 2 + kTailSide}, {kWidth, 0});
    auto& column = card.Add<LinearLayout>(Axis::Vertical, kSpaceS);
    column.stretchesAcross = true;
    column.padding = Insets::All(kSpaceM);
    card.Add<SizeFitter>(false, true);

    SceneObject& tail = AddImage(card, "Tail", kSurface, kSpaceXs).object();
    tail.rect().Place(Anchor::kBottom, {0, 0}, Vec2(kTailSide)).SetPivot(Anchor::kCenter);
    tail.SetRotation(45);
    LayoutOf(tail).ignoresLayout = true;

    FinishShares& shares = *finish.shares;
    AddShareTarget(bubble, "Image", "image").onClick.Add(shares, &FinishShares::OnShareImageButtonClick);
    AddShareTarget(bubble, "Video", "videocam").onClick.Add(shares, &FinishShares::OnShareVideoButtonClick);
    AddShareTarget(bubble, "ShortVideo", "music_video").onClick.Add(shares, &FinishShares::OnShareToTikTokClick);
}

}  // namespace Tessarune::Scenes
