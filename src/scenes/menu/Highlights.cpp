/*
 * Fills two slots of the menu's header: one with a looping carousel of promotion pages, the other
 * with a countdown card. BuildPromoCarousel joins a PagedView, a PromoLoader and a PromoPanel, and
 * gives the panel page templates, so a page's builder runs when its template is used. The page
 * builders share AddFace, which lays out the card and returns the text label and the art area for
 * them to fill. Sizes for wide tablets are attached as extra components beside the ordinary ones.
 */
#include "scenes/menu/Highlights.h"

#include "core/config/AppDataConfig.h"
#include "core/layout/TabletLayout.h"
#include "core/utils/DeviceUtils.h"
#include "engine/base/Strings.h"
#include "menu/TimerManager.h"
#include "menu/promo/PromoPanel.h"
#include "remote/DataHost.h"
#include "scenes/RatingDialogs.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace PromoNew;
using namespace Theme;
using namespace Widgets;
using Struct::PromoPageType;

// The bullets are made in advance, before it is known how many online pages there will be, so this
// is the number that the panel has at hand for built-in and downloaded pages together.
constexpr int kBulletCount = 12;
constexpr float kBulletSize = 16;
/// From a card's lower edge to the top of the bullets, and a little air.
constexpr float kFootHeight = 66;
constexpr Shadow kArtShadow{Color(kInk).WithAlpha(0.22f), 30, {0, -8}};

/// Pale enough for dark text and bullets.
struct Wash {
    Color32 from;
    Color32 to;
};
constexpr Wash kLilacWash{{230, 218, 255}, {255, 214, 226}};
constexpr Wash kPeachWash{{255, 226, 232}, {255, 220, 190}};
constexpr Wash kHoneyWash{{255, 243, 208}, {255, 224, 222}};
constexpr Wash kLagoonWash{{218, 228, 255}, {196, 242, 232}};
constexpr Wash kSkyWash{{234, 224, 255}, {204, 230, 255}};

/// Textures under promotions/, the front one first.
using Prints = std::array<std::string, 3>;

bool IsWide() {
    return DeviceUtils::GetPhoneType() == PhoneType::TabletWide;
}

/// Wide tablets give the art more room.
Utils::TabletRectOffset& OnWideTablets(UiRect& rect) {
    // Sets only the condition. The caller still has to switch on the changes it wants (isMove,
    // isChangeWidthHeight, isCompressStretch) and give their values.
    auto& offset = rect.object().Add<Utils::TabletRectOffset>();
    offset.useIn = Utils::TabletRectOffset::UseType::OnlyWideTablet;
    return offset;
}

// The two parts of a finished face that a page builder still works on. Both are references to
// objects inside the page, so they last no longer than it does.
struct PageFace {
    Label& text;
    /// Empty room on the right.
    SceneObject& art;
};

PageFace AddFace(SceneObject& page, Wash wash, std::string title, std::string text) {
    constexpr float kArtHeight = 440;
    constexpr float kArtWidth = 380;
    constexpr float kWideArtWidth = 600;
    // The heading's size is chosen once, when the page is built, whereas the rectangles below get
    // theirs from a TabletRectOffset.
    const TextStyle heading = kTitle.Sized(IsWide() ? 66 : 58);

    page.Add<UiImage>().SetCornerRadius(kRadiusCard).SetGradient(wash.from, wash.to, UiImage::Direction::Right);
    SceneObject& art = AddGroup(page, "Art").Place(Anchor::kRight, {-kSpaceS, 0}, {kArtWidth, kArtHeight}).object();
    auto& wideArt = OnWideTablets(art.rect());
    wideArt.isChangeWidthHeight = true;
    wideArt.newWidth = kWideArtWidth;
    AddImage(art, "Glow", Color(kWhite).WithAlpha(0.6f), kFullyRound)
        .SetSoftness(kSpaceXl)
        .rect()
        .Fill(Insets::All(kSpaceM));

    LinearLayout& words = AddColumn(page, "Words", kSpaceXs);
    // The right inset is the art's width and a gap, which keeps long translations out of the
    // pictures. The wide variant below repeats the sum with 600 in place of 380, so the two widths
    // must change together with the art's.
    words.rect().Fill({.left = kSpaceL, .right = kArtWidth + kSpaceM, .top = kSpaceS, .bottom = kFootHeight});
    auto& wideWords = OnWideTablets(words.rect());
    wideWords.isCompressStretch = true;
    wideWords.newOffsetRight = kWideArtWidth + kSpaceM;
    AddLabel(words.object(), "Title", std::move(title), heading).SetAlignment(Anchor::kLeft);
    Label& line = AddParagraph(words.object(), "Text", std::move(text), kBody.Sized(42));
    return {line.SetAlignment(Anchor::kLeft), art};
}

/// Coloured pictures, fanned out like photographs on a table.
void AddPrints(SceneObject& art, const Prints& textures) {
    // One print: its index in the textures, its side (-1 left, 0 middle, 1 right) and its edge
    // length before scaling.
    struct Place {
        std::size_t texture;
        float side;
        float size;
    };
    // Later siblings are drawn over earlier ones, so the front print, texture 0, comes last.
    constexpr Place kPlaces[] = {{1, -1, 190}, {2, 1, 190}, {0, 0, 236}};
    constexpr float kTilt = 10;
    constexpr float kRim = 10;
    constexpr float kSpread = 84;
    constexpr float kScale = 0.96f;
    constexpr float kWideSpread = 175;
    constexpr float kWideScale = 1.14f;

    for (const Place& place : kPlaces) {
        UiImage& frame = AddImage(art, "Print", kWhite, kRadiusSmall).SetShadow(kArtShadow);
        // A side print is 190 * 0.96 = 182.4 wide. Tilted by 10 degrees it reaches about 84 +
        // 105.7 = 189.7 from the middle, just within half of the art's 380, so there is hardly
        // room for a larger spread or scale.
        frame.rect().Place(Anchor::kCenter, {place.side * kSpread, -std::abs(place.side) * kSpaceXs},
                           Vec2(place.size * kScale));
        auto& wide = OnWideTablets(frame.rect());
        wide.isMove = true;
        wide.newPosition.x = place.side * kWideSpread;
        wide.isChangeWidthHeight = true;
        wide.newWidth = wide.newHeight = place.size * kWideScale;
        // The side prints turn in opposite directions, and the middle one, with side 0, stays
        // straight.
        frame.object().SetRotation(-place.side * kTilt);
        // The inner radius is the outer one less the rim, so the two curves share a centre and the
        // white border is equally wide round the corners.
        AddImage(frame.object(), "Picture", kWhite, kRadiusSmall - kRim)
            .SetTexture(Texture::FromAsset(fmt::format("promotions/{}.png", textures[place.texture])))
            .rect()
            .Fill(Insets::All(kRim));
    }
}

// Makes the whole card one button. Page is deduced from the member pointer, so
// &PromoPageRate::OnRateClick adds a PromoPageRate; a handler declared in a base class would add
// that base instead.
template <class Page>
Page& AddTappablePage(SceneObject& object, PromoPageType type, void (Page::*onClick)()) {
    auto& page = object.Add<Page>();
    page.type = type;
    auto& button = object.Add<Button>();
    button.pressedScale = 0.98f;
    button.onClick.Add(page, onClick);
    return page;
}

// This page adds its component directly and gets no Button, so a tap on it does nothing here.
PromoPageBase& BuildWelcomePage(SceneObject& object) {
    const PageFace face = AddFace(object, kLilacWash, Translate("Promo/Main/Title"), Translate("Promo/Main/Text"));
    AddPrints(face.art, {"welcome_1", "welcome_2", "welcome_3"});
    auto& page = object.Add<PromoPageMain>();
    page.type = PromoPageType::Main;
    return page;
}

PromoPageBase& BuildRatePage(SceneObject& object) {
    constexpr float kEmblemWidth = 390;
    const PageFace face = AddFace(object, kHoneyWash, Translate("Promo/Rate/Title"), Translate("Promo/Rate/Text"));
    AddStarredLogo(face.art, kEmblemWidth);
    return AddTappablePage(object, PromoPageType::Rate, &PromoPageRate::OnRateClick);
}

// The name is used three times: for the template, in place of "{0}" in the title, and in the key
// of the tagline, such as "Ads/Orsolin/Tagline". An app with a new name therefore needs that term
// too.
ObjectTemplate<PromoPageBase> RecommendationPage(std::string name, std::string appId, Wash wash, Prints prints) {
    // Everything is captured by value, because the builder runs after this function's parameters
    // are gone.
    return {name, [=](SceneObject& object) -> PromoPageBase& {
                const std::string title = ReplaceAll(Translate("Promo/Recommend/Title"), "{0}", name);
                AddPrints(AddFace(object, wash, title, Translate(fmt::format("Ads/{}/Tagline", name))).art, prints);
                auto& page = AddTappablePage(object, PromoPageType::Recommend, &PromoPageRecommendApp::OnPageClick);
                page.googlePlayAppId = appId;
                return page;
            }};
}

void AddSparkles(SceneObject& art) {
    struct Sparkle {
        Vec2 position;
        float size;
        Color32 color;
    };
    // The app icon is 228 wide and ends 114 from the middle. The nearest sparkle starts at 152 -
    // 28 = 124, so none is covered by it.
    constexpr Sparkle kSparkles[] = {{{-152, 92}, 56, kWhite}, {{150, -84}, 48, kWhite}, {{152, 104}, 34, kGold}};
    for (const Sparkle& sparkle : kSparkles) {
        AddIcon(art, "Sparkle", "star", sparkle.color, sparkle.size).rect().SetAnchoredPosition(sparkle.position);
    }
}

// The text is left empty, and the label and the icon are handed to the page, since their content
// differs from one downloaded promotion to the next.
PromoPageRecommendAppOnline& BuildOnlinePage(SceneObject& object) {
    constexpr float kAppIconSize = 228;
    constexpr float kAppIconRadius = 52;
    const PageFace face = AddFace(object, kSkyWash, Translate("Promo/Online/Title"), "");
    AddSparkles(face.art);
    auto& page = AddTappablePage(object, PromoPageType::Recommend, &PromoPageRecommendAppOnline::OnPageClick);
    page.text = face.text;
    // Cover fills the square whatever the proportions of the downloaded picture, cutting off what
    // sticks out.
    page.appIcon =
        AddImage(face.art, "AppIcon", kWhite, kAppIconRadius).SetShadow(kArtShadow).SetFit(UiImage::Fit::Cover);
    page.appIcon->rect().Place(Anchor::kCenter, {0, 0}, Vec2(kAppIconSize));
    return page;
}

// Uses panel.scroll, so it has to be set before this is called. The row is a child of the slot and
// not of the scrolled view, so it stays in place while the pages move beneath it.
void AddBullets(SceneObject& slot, PromoPanel& panel) {
    LinearLayout& row = AddRow(slot, "Bullets", kSpaceXs);
    row.alignment = Anchor::kLeft;
    // The left inset is the one that AddFace gives the words, so the bullets line up with the
    // text.
    row.rect().AlongBottom(kBulletSize, {.left = kSpaceL, .bottom = kSpaceM});
    // They are far too small to tap, and must not take a tap from the page.
    row.object().Add<CanvasGroup>().blocksInput = false;
    panel.scroll->pagination = row.object();

    for (int index = 0; index < kBulletCount; ++index) {
        SceneObject& bullet = AddImage(row.object(), "Bullet", Color(kInk).WithAlpha(0.18f), kFullyRound).object();
        LayoutOf(bullet).SetPreferredSize(Vec2(kBulletSize));
        // Starts inactive, so that a bullet without a page neither shows nor takes up room in the
        // row.
        bullet.SetActive(false);
        // The lit disc is a child that covers the dim one, and the toggle shows or hides it.
        bullet.Add<Toggle>().checkmark = AddImage(bullet, "Lit", kVioletDeep, kFullyRound).object();
        panel.paginationToggles.emplace_back(bullet);
    }
}

}  // namespace

void BuildPromoCarousel(SceneObject& slot) {
    SceneObject& view = AddGroup(slot, "View").object();
    // Clips the pages to the card's rounded shape, which hides the neighbours while they slide in
    // and out.
    view.Add<Mask>(kRadiusCard);
    auto& scroll = view.Add<PagedView>();
    scroll.content = AddGroup(view, "Pages");
    scroll.ends = PagedView::Ends::Loop;
    scroll.spacing = kSpaceS;
    scroll.glideSeconds = 0.5f;

    auto& loader = slot.Add<PromoLoader>();
    using namespace Remote::DataHost;
    loader.promoDirUrlGoogle = Redirect(ConfiguredAddress("promoGooglePlay"));
    loader.promoDirUrlHuawei = Redirect(ConfiguredAddress("promoAppGallery"));

    const AppDataConfig apps = AppDataConfig::FromSettings();
    auto& panel = slot.Add<PromoPanel>();
    panel.promoLoader = loader;
    panel.scroll = scroll;
    // Kept apart from the list below, because it is one template for any number of downloaded
    // pages, while a listed template stands for one page.
    panel.onlinePromoPagePrefab = {"Online", BuildOnlinePage};
    panel.pagesPrefabs = {
        {"Welcome", BuildWelcomePage},
        RecommendationPage("Orsolin", apps.OrsolinAppId, kPeachWash, {"orsolin_2", "orsolin_1", "orsolin_3"}),
        {"Rate", BuildRatePage},
        RecommendationPage("Kaviro", apps.KaviroAppId, kLagoonWash, {"kaviro_2", "kaviro_1", "kaviro_3"})};
    AddBullets(slot, panel);
}

void BuildCountdown(SceneObject& slot) {
    constexpr float kMoonSize = 112;
    constexpr float kInset = 36;
    // x and y are measured from the card's top left corner, with y negative downward, and z is the
    // star's size.
    constexpr Vec3 kStars[] = {{196, -58, 30}, {262, -104, 22}, {278, -44, 16}};

    slot.Add<UiImage>().SetCornerRadius(kRadiusCard).SetGradient(kLavender, kLavenderPale);
    AddIcon(slot, "Moon", "bedtime", kViolet).rect().Place(Anchor::kTopLeft, {kInset, -kInset}, Vec2(kMoonSize));
    for (const Vec3 star : kStars) {
        AddIcon(slot, "Star", "star", kViolet).rect().Place(Anchor::kTopLeft, {star.x, star.y}, Vec2(star.z));
    }

    // Set from the left, since digits differ in width and a centred time would twitch.
    Label& time = AddLabel(slot, "Time", "", kHeading.Sized(60)).SetAlignment(Anchor::kLeft);
    // This band runs from 84 to 168 above the card's lower edge and the caption's from 36 to 90.
    // They overlap by 6 units, so a larger font or height in either brings the texts together.
    time.rect().AlongBottom(84, {.left = kInset, .bottom = 84});
    AddLabel(slot, "Caption", Translate("Menu/UntilMidnight"), kCaption.Sized(38))
        .SetAlignment(Anchor::kLeft)
        .rect()
        .AlongBottom(54, {.left = kInset, .right = kSpaceS, .bottom = kInset});
    slot.Add<Menu::TimerManager>().timerText = time;
}

}  // namespace Tessarune::Scenes
