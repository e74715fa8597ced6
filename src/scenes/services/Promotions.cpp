/*
 * Builds a banner and a full-screen card for each promoted app and hands them to a
 * PromotionPresenter as templates. BuildPromotions makes the banner's slot, the card's canvas and
 * the list of apps; banners and cards are built only when a template is run. Each App supplies the
 * names, colors, pictures and store page for both. A finished card gives its countdown, progress
 * bar and collect button to an AdCard, which also receives the clicks that close it.
 */
#include "scenes/services/Promotions.h"

#include "engine/tween/Motion.h"
#include "platform/Device.h"
#include "scenes/Clearance.h"
#include "scenes/Widgets.h"
#include "services/screens/PromotionPresenter.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

constexpr float kBannerHeight = 170;
constexpr float kCardWidth = 1200;
/// Of an app icon's side, as it is drawn in the texture.
constexpr float kIconCornerShare = 0.225f;

// The name is both shown to the player and part of the translation keys, so changing it means
// renaming the keys too.
struct App {
    std::string name;
    /// Its textures are promotions/<key>.png and <key>_1.png to _3.png.
    std::string key;
    std::string storePage;
    /// Both are dark enough under white text.
    Color32 from;
    Color32 to;

    // With the name N, the part "Tagline" looks up "Ads/N/Tagline".
    std::string Text(std::string_view part) const { return Translate(fmt::format("Ads/{}/{}", name, part)); }
    TexturePtr Picture(std::string_view ending) const {
        return Texture::FromAsset(fmt::format("promotions/{}{}.png", key, ending));
    }
};

void OpenStoreOnClick(Button& button, const App& app) {
    // The lambda copies the address of the page, as the click comes long after the App reference
    // was passed in.
    button.onClick.Add(button, [page = app.storePage] { Platform::GetDevice().opener->Open(page); });
}

/// A pill as wide as its text.
UiRect& AddChip(SceneObject& parent, std::string name, std::string text, TextStyle style, Color fill, float height) {
    LinearLayout& row = AddRow(parent, std::move(name));
    // The padding grows with the pill: 18.24 units at each side for a height of 48, and 38 for a
    // height of 100.
    row.padding = Insets::Sides(height * 0.38f);
    row.object().Add<UiImage>().SetCornerRadius(kFullyRound).SetColor(fill);
    AddLabel(row.object(), "Label", std::move(text), style);
    // The size is given in two ways. The preferred size serves a chip inside a layout, as in the
    // banner, and Place serves one that stands free, as on the card. The width comes from
    // ContentSize, so the padding and the label must be in place first.
    LayoutOf(row.object()).SetPreferredSize({-1, height});
    return row.rect().Place(Anchor::kCenter, {0, 0}, {row.ContentSize(0), height});
}

UiImage& AddAppIcon(SceneObject& parent, const App& app, float size) {
    // The corner follows the size: 122 gives a radius of 27.45 and 200 gives 45.
    UiImage& icon = AddImage(parent, "AppIcon", kWhite, size * kIconCornerShare).SetTexture(app.Picture(""));
    icon.rect().Place(Anchor::kCenter, {0, 0}, Vec2(size));
    return icon;
}

UiRect& BuildBanner(SceneObject& banner, const App& app) {
    constexpr float kAppIconSize = 122;
    constexpr float kRuleHeight = 4;
    constexpr float kTint = 0.1f;
    // Pale, so as not to outshine the picture above it. It reaches a screen's height down, under any system bar; the
    // gradient runs across, so the length does not show.
    UiImage& back = AddImage(banner, "Back");
    // A tenth of the app's color over white: a channel of 206 becomes about 250 and one of 44
    // about 234.
    back.SetGradient(Lerp(kWhite, app.from, kTint), Lerp(kWhite, app.to, kTint), UiImage::Direction::Right);
    AddImage(back.object(), "Rule", kLavender).rect().AlongTop(kRuleHeight);
    // A negative inset reaches past the bottom edge. The canvas is found through the parents and
    // dereferenced, so the banner must already be inside one.
    back.rect().Fill({.bottom = -banner.GetInParents<Canvas>()->rect().height()});

    auto& row = banner.Add<LinearLayout>(Axis::Horizontal, kSpaceS + kSpaceXs);
    row.padding = Insets::Sides(kSpaceM);
    // The background is a child of the object that gets the row layout, so it has to opt out or it
    // would stand in the row beside the icon.
    LayoutOf(back.object()).ignoresLayout = true;
    AddAppIcon(banner, app, kAppIconSize);

    SceneObject& texts = AddColumn(banner, "Texts", 0).object();
    // With no preferred width and a flexible share, the texts get just what the icon and the chip
    // leave, so a long tagline cannot push the chip aside.
    LayoutOf(texts).SetPreferredSize({0, -1});
    LayoutOf(texts).flexible = 1;
    LinearLayout& title = AddRow(texts, "Title");
    title.alignment = Anchor::kLeft;
    AddLabel(title.object(), "Name", app.name, kHeading.Sized(52));
    AddChip(title.object(), "AdMark", Translate("Ads/Mark"), kCaption.Sized(32).In(kInk), kGold, 48);
    AddLabel(texts, "Tagline", app.Text("Tagline"), kCaption.Sized(40)).SetAlignment(Anchor::kLeft);

    AddChip(banner, "Visit", Translate("Ads/Open"), kCaption.Sized(44).In(kWhite), app.from, 100);
    // The whole banner is the button; the Visit chip is only a picture of one.
    auto& button = banner.Add<Button>();
    // The banner keeps its size when pressed, as shrinking would pull it away from the screen's
    // edges.
    button.pressedScale = 1;
    OpenStoreOnClick(button, app);
    return banner.rect();
}

// Each bubble is anchored at a fraction of the card and centred there through its pivot. The one
// at x = 1.0 with size 980 therefore hangs 490 units over the right edge.
void AddBubbles(SceneObject& card) {
    struct Bubble {
        Vec2 anchor;
        float size;
    };
    constexpr Bubble kBubbles[] = {{{0.02f, 0.80f}, 760},
                                   {{1.0f, 0.62f}, 980},
                                   {{0.10f, 0.10f}, 620},
                                   {{0.92f, 0.06f}, 340},
                                   {{0.62f, 0.93f}, 200}};
    for (const Bubble& bubble : kBubbles) {
        UiRect& rect = AddImage(card, "Bubble", Color(kWhite).WithAlpha(0.08f), kFullyRound).rect();
        rect.Place(bubble.anchor, {0, 0}, Vec2(bubble.size)).SetPivot(Anchor::kCenter);
    }
}

/// Three coloured pictures that fan out from a pile.
void AddPictureFan(SceneObject& content, const App& app) {
    struct Print {
        std::string_view ending;
        Vec2 position;
        float size;
        float degrees;
    };
    // Later prints are drawn over earlier ones, so the large middle picture "_2" comes last to lie
    // on top of the two tilted ones.
    constexpr Print kPrints[] = {{"_1", {-335, -50}, 560, 11}, {"_3", {335, -50}, 560, -11}, {"_2", {0, 30}, 720, 0}};
    constexpr float kFanHeight = 860;
    constexpr float kFanSeconds = 0.7f;

    SceneObject& fan = content.AddChild("Pictures");
    // The prints are placed by hand, so the fan must state its own height. In 860 units, 430 up
    // and down from the centre, the middle print reaches 390 up (30 + 360) and a tilted one about
    // 378 down.
    LayoutOf(fan).SetPreferredSize({-1, kFanHeight});
    for (const Print& print : kPrints) {
        UiImage& frame = AddImage(fan, "Print", kWhite, kRadiusCard);
        frame.SetShadow({Color(kInk).WithAlpha(0.4f), 80, {0, -24}});
        // All prints start at x = 0, in a pile. Only the height is final here; the tween below
        // carries each to its own x, a little past it and back.
        frame.rect().Place(Anchor::kCenter, {0, print.position.y}, Vec2(print.size));
        frame.object().SetRotation(print.degrees);
        // The picture is inset by kSpaceS and its radius is smaller by the same amount, so the
        // white border stays even around the corners.
        AddImage(frame.object(), "Picture", kWhite, kRadiusCard - kSpaceS)
            .SetTexture(app.Picture(print.ending))
            .rect()
            .Fill(Insets::All(kSpaceS));
        TweenAnchoredX(frame.rect(), print.position.x, kFanSeconds).SetEase(Ease::OutBack);
    }
}

void AddPitch(SceneObject& content, const App& app) {
    constexpr float kAppIconSize = 200;
    LinearLayout& column = AddColumn(content, "Pitch", kSpaceM);
    column.padding = Insets::All(kSpaceXl);
    SceneObject& pitch = column.object();
    pitch.Add<UiImage>().SetCornerRadius(kRadiusSheet).SetShadow(kRaisedShadow);

    SceneObject& head = AddRow(pitch, "Head", kSpaceM).object();
    AddAppIcon(head, app, kAppIconSize);
    AddLabel(head, "Name", app.name, kDisplay.Sized(112));
    AddParagraph(pitch, "Text", app.Text("Text"));
    // On the card only this button opens the store page, unlike the banner, which reacts as a
    // whole.
    OpenStoreOnClick(AddButton(pitch, "Visit", Translate("Ads/Visit"), ButtonStyle::Secondary, "open_in_new"), app);
}

// The countdown and the collect button share one slot and both start inactive; the card receives
// both to switch between them. The slot has a fixed height, so the content around it does not jump
// when one replaces the other.
void AddReward(SceneObject& content, AdCard& card) {
    constexpr float kDiscSize = 116;
    SceneObject& slot = content.AddChild("Reward");
    LayoutOf(slot).SetPreferredSize({-1, kTouchTarget});

    SceneObject& countdown = AddImage(slot, "Countdown", Color(kInk).WithAlpha(0.35f), kFullyRound).object();
    countdown.SetActive(false);
    card.countdown = countdown;
    SceneObject& disc = AddImage(countdown, "Disc", kWhite, kFullyRound).object();
    // Half of the height left over goes to the disc's left, the same gap it has above and below,
    // so it sits evenly in the pill's round end.
    disc.rect().Place(Anchor::kLeft, {(kTouchTarget - kDiscSize) / 2, 0}, Vec2(kDiscSize));
    card.secondsLeft = AddLabel(disc, "Seconds", "", kHeading.Sized(64));

    // One set of insets serves two strips. The hint uses the top and spans 26 to 102 units from
    // the upper edge; the track uses the bottom and spans 38 to 54 units from the lower edge. Left
    // and right hold for both, so their ends line up.
    const Insets besideDisc{.left = kTouchTarget + kSpaceXs, .right = kSpaceXl, .top = 26, .bottom = 38};
    Label& hint = AddLabel(countdown, "Hint", Translate("Ads/KeepWatching"), kStrong.Sized(48).In(kWhite));
    hint.SetAlignment(Anchor::kLeft).rect().AlongTop(76, besideDisc);
    UiImage& track = AddImage(countdown, "Track", Color(kWhite).WithAlpha(0.3f), kFullyRound);
    track.rect().AlongBottom(16, besideDisc);
    // The bar is a child of the track, so it takes its extent from it.
    card.progressBar = AddImage(track.object(), "Bar", kGold, kFullyRound);

    Button& collect = AddButton(slot, "Collect", Translate("Ads/Collect"), ButtonStyle::Floating, "redeem");
    collect.rect().Fill();
    // Repaints a floating button for this card: the graphic on the button's own object, its
    // background, turns gold, and those on its children turn ink. Components that are not graphics
    // fail the cast and are passed over.
    for (Component* part : collect.object().ComponentsInTree()) {
        if (auto* graphic = dynamic_cast<Graphic*>(part))
            graphic->SetColor(&part->object() == &collect.object() ? kGold : kInk);
    }
    collect.object().SetActive(false);
    // Collecting closes the card through the same call as the cross in the corner; nothing here
    // tells the card which of the two was pressed.
    collect.onClick.Add(card, &AdCard::Close);
    card.collectButton = collect.object();
}

AdCard& BuildCard(SceneObject& root, const App& app) {
    constexpr float kCloseSize = 132;
    constexpr float kMarkHeight = 88;
    // Added before the rest, because AddReward fills its fields and the buttons need it as their
    // target.
    auto& card = root.Add<AdCard>();
    AddPanel(root, "Back").SetGradient(app.from, app.to);
    AddBubbles(root);

    UiRect& safeArea = AddGroup(root, "SafeArea");
    // Compress makes the area smaller to avoid the notch and the system bar. The gradient and the
    // bubbles are children of the root instead, so they still fill the whole screen.
    KeepClear(safeArea, Utils::OffsetType::Compress, {.notch = true, .systemBar = true});
    SceneObject& safe = safeArea.object();
    SceneObject& content = AddColumn(safe, "Content", kSpaceL).object();
    // The width is fixed at 1200. The zero height is only a start, as the fitter sets it from the
    // pictures, the pitch and the reward slot.
    content.rect().Place(Anchor::kCenter, {0, -kSpaceL}, {kCardWidth, 0});
    content.Add<SizeFitter>(false, true);
    AddPictureFan(content, app);
    AddPitch(content, app);
    AddReward(content, card);

    UiRect& mark = AddChip(safe, "AdMark", Translate("Ads/Mark"), kCaption.Sized(48).In(kInk), kGold, kMarkHeight);
    // Lines the mark up with the close button: (132 - 88) / 2 puts it 22 units lower, so both have
    // their middle 66 units below the button's top. Passing mark.size() keeps the width that
    // AddChip measured.
    mark.Place(Anchor::kTopLeft, {kSpaceL, -kSpaceL - (kCloseSize - kMarkHeight) / 2}, mark.size());
    Button& close = AddIconButton(safe, "Close", "close", ButtonStyle::Floating, kCloseSize);
    close.rect().Place(Anchor::kTopRight, {-kSpaceL, -kSpaceL}, Vec2(kCloseSize));
    close.onClick.Add(card, &AdCard::Close);
    return card;
}

}  // namespace

void BuildPromotions(SceneObject& parent, const AppDataConfig& appData) {
    auto& presenter = parent.Add<PromotionPresenter>();
    SceneObject& bannerCanvas = AddCanvas(parent, "BannerCanvas", Order::kBanner).object();
    presenter.bannerSlot = AddGroup(bannerCanvas, "Slot").AlongBottom(kBannerHeight);
    // The slot moves up past the system bar without losing height; the banner's long background
    // covers the gap that this leaves below.
    KeepClear(*presenter.bannerSlot, Utils::OffsetType::Move, {.systemBar = true});
    presenter.cardCanvas = AddCanvas(parent, "CardCanvas", Order::kSystem).object();

    const App apps[] = {{"Orsolin", "orsolin", appData.OrsolinMarketUrl(), {206, 44, 112}, {208, 72, 48}},
                        {"Kaviro", "kaviro", appData.KaviroMarketUrl(), {74, 66, 206}, {10, 126, 150}}};
    // Each template keeps its own copy of the App, since this array is gone once the function
    // returns and the templates run later.
    for (const App& app : apps) {
        presenter.promotions.push_back(
            {.banner = {"AdBanner", [app](SceneObject& object) -> UiRect& { return BuildBanner(object, app); }},
             .card = {"AdCard", [app](SceneObject& object) -> AdCard& { return BuildCard(object, app); }}});
    }
}

}  // namespace Tessarune::Scenes
