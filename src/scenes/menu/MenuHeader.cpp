/*
 * Lays out the menu's header and returns the settings button with empty slots for likes,
 * promotions, countdown and tabs, which other builders fill. The slots get their sizes here, so a
 * builder can measure its slot. The second function gives a card a region below the header, which
 * has to use the same height and give way to the same notch.
 */
#include "scenes/menu/MenuHeader.h"

#include "engine/base/Application.h"
#include "menu/layout/Movers.h"
#include "scenes/Clearance.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

constexpr float kMargin = kSpaceL;
constexpr float kLogoSize = 144;
constexpr float kWordmarkSize = 84;
constexpr float kButtonSize = 132;
constexpr float kLikesWidth = 460;
/// The sheet reaches this far above the header, to lie behind any notch.
constexpr float kOverhang = 800;
constexpr float kShadeHeight = 36;

void AddSheet(SceneObject& header) {
    AddPanel(header, "Sheet").rect().Fill({.top = -kOverhang});
    // Hangs just below the header: the negative bottom inset moves the strip down by its own
    // height, so the shade falls on what lies beneath.
    AddImage(header, "Shade", kCardShadow.color.WithAlpha(0.08f))
        .SetGradient(kWhite, kClear)
        .rect()
        .AlongBottom(kShadeHeight, {.bottom = -kShadeHeight});
}

void AddBrand(SceneObject& bar) {
    LinearLayout& brand = AddRow(bar, "Brand", kSpaceS);
    brand.alignment = Anchor::kLeft;
    AddImage(brand.object(), "Logo")
        .SetTexture(Texture::FromAsset("logo.png"))
        .rect()
        .Place(Anchor::kCenter, {0, 0}, Vec2(kLogoSize));
    AddLabel(brand.object(), "Wordmark", GetApplication().productName, kDisplay.Sized(kWordmarkSize));
}

}  // namespace

MenuHeader BuildMenuHeader(Canvas& canvas) {
    SceneObject& header = AddGroup(canvas.object(), "Header").AlongTop(MenuHeader::kHeight).object();
    header.Add<Menu::SimpleNotchMover>().canvas = canvas;
    // Comes before the bar, the cards and the tabs, since earlier siblings are drawn behind later
    // ones.
    AddSheet(header);

    SceneObject& bar = AddGroup(header, "Bar").AlongTop(MenuHeader::kBarHeight, Insets::Sides(kMargin)).object();
    AddBrand(bar);
    UiRect& likes = AddGroup(bar, "Likes");
    // Set in from the right by the settings button and a gap, so that the two do not overlap. The
    // likes button takes its height from this slot.
    likes.Place(Anchor::kRight, {-kButtonSize - kSpaceM, 0}, {kLikesWidth, kButtonSize});
    Button& settings = AddIconButton(bar, "SettingsButton", "settings", ButtonStyle::Secondary, kButtonSize);
    settings.rect().Place(Anchor::kRight, {0, 0}, Vec2(kButtonSize));

    UiRect& row = AddGroup(header, "Highlights");
    row.AlongTop(MenuHeader::kPromoHeight, {.left = kMargin, .right = kMargin, .top = MenuHeader::kBarHeight});
    // The countdown is a square as high as the row, so the right inset is that height and a gap.
    UiRect& promo = AddGroup(row.object(), "Promo").Fill({.right = MenuHeader::kPromoHeight + kSpaceS});
    UiRect& countdown = AddGroup(row.object(), "Countdown");
    countdown.Place(Anchor::kRight, {0, 0}, Vec2(MenuHeader::kPromoHeight));

    UiRect& tabs = AddGroup(header, "Tabs").AlongBottom(MenuHeader::kTabsHeight);
    return {settings, likes.object(), promo.object(), countdown.object(), tabs.object()};
}

// Moves the card out of its present parent into the new region, so its anchors then refer to the
// space below the header.
void StandBelowMenuHeader(SceneObject& parent, SceneObject& card) {
    UiRect& belowHeader = AddGroup(parent, "BelowHeader").Fill({.top = MenuHeader::kHeight});
    // The header moves down on a screen with a notch, so the region's top has to give way as well;
    // compressing it leaves the lower edge where it is.
    KeepClear(belowHeader, Utils::OffsetType::Compress, {.notch = true});
    card.SetParent(belowHeader.object());
}

}  // namespace Tessarune::Scenes
