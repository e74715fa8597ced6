/*
 * Builds the full-screen profile: a head with avatar, name, likes total and two tabs, two pages of
 * picture grids below it, and a separate layer for choosing an avatar. The helpers create widgets
 * and store references to them in the ProfileManager, which is added first and passed down; the
 * buttons of the bar call back into it. The manager's canvas must be set before the pages are
 * built, because their column width comes from it. The avatar button and the chooser are joined
 * last, once both exist.
 */
#include "scenes/menu/ProfilePanel.h"

#include "core/ui/NativeBackObjectUI.h"
#include "menu/profile/ProfileAvatarSelector.h"
#include "scenes/Clearance.h"
#include "scenes/Widgets.h"
#include "scenes/menu/ProfileCells.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;
using Core::NativeBackObjectUI;
using Core::UIObjectType;
using Menu::ProfileAvatarSelector;
using Menu::ProfileManager;

// The head, from the top down
constexpr float kBarHeight = 210;
constexpr float kButtonSize = 132;
// The avatar starts at 110, within the bar's 210, and stands centred between the bar's two
// buttons.
constexpr float kAvatarTop = 110;
constexpr float kAvatarSize = 400;
// Each top follows from the part above, so a changed size moves what lies below it. The avatar
// spans 110 to 510, so the name starts at 510 + kSpaceS and ends 150 further down.
constexpr float kNameTop = kAvatarTop + kAvatarSize + kSpaceS;
constexpr Vec2 kNameSize{860, 150};
constexpr float kLikesTop = kNameTop + kNameSize.y + kSpaceS + kSpaceXs;
constexpr float kLikesHeight = 96;
constexpr Vec2 kTabSize{620, kTouchTarget};
// This is also where the pages begin, so head and pages meet without a gap.
constexpr float kHeadHeight = kLikesTop + kLikesHeight + kSpaceS + kTabSize.y;

constexpr float kRuleThickness = 4;
constexpr int kPhoneColumns = 2;

// References to objects that live in the scene tree; the struct only carries them from AddGridPage
// to its caller.
struct GridPage {
    ScrollView& scroll;
    GridLayout& grid;
    SceneObject& emptyNotice;
};

/// The texts of its notice are the terms "Profile/NAME/Empty/Title" and "Profile/NAME/Empty/Text".
GridPage AddGridPage(SceneObject& parent, const std::string& name, std::string icon, int columns, float width) {
    ScrollView& scroll = AddScrollView(parent, name, Axis::Vertical);
    SceneObject& content = scroll.content->object();
    auto& grid = content.Add<GridLayout>();
    grid.padding = Insets::All(kSpaceL);
    grid.spacing = Vec2(kSpaceL);
    grid.FitColumns(columns, width);
    content.Add<SizeFitter>(false, true);

    const std::string term = "Profile/" + name + "/Empty/";
    // The notice is a child of the scroll view, not of its content, so the grid does not lay it
    // out as a cell and scrolling does not move it.
    SceneObject& notice =
        AddNotice(scroll.object(), "Empty", std::move(icon), Translate(term + "Title"), Translate(term + "Text"))
            .object;
    notice.rect().SetAnchoredY(kSpaceL);
    return {scroll, grid, notice};
}

// Reads the width from profile.canvas, which must therefore be set already. No cells are made
// here; the profile and the publications list only receive the builders for them.
void AddPages(SceneObject& body, ProfileManager& profile) {
    auto& pager = AddGroup(body, "Pages").Fill({.top = kHeadHeight}).object().Add<PagedView>();
    pager.content = AddGroup(pager.object(), "Content");
    profile.horScroll = pager;
    SceneObject& pages = pager.content->object();
    const float width = profile.canvas->rect().width();

    const GridPage started = AddGridPage(pages, "Started", "palette", kPhoneColumns, width);
    const GridPage published = AddGridPage(pages, "Publications", "public", kPhoneColumns, width);
    // The pictures run on under the system bar and the banner, as the gallery's do, and the last row comes to rest
    // clear of them.
    for (const GridPage* page : {&started, &published}) {
        KeepClear(page->grid.rect(), Utils::OffsetType::Pad, {.systemBar = true, .banner = true});
    }
    profile.itemCellPrefab = {"Cell", BuildStartedCell};
    profile.finishedContent = started.grid;
    profile.pictureIcon = started.emptyNotice;

    // The list sits on its page's scroll view and gets that page's parts. The started pictures
    // have no such component, so their parts go straight to the profile.
    auto& list = published.scroll.object().Add<Menu::PublicationsList>();
    list.publishedItemPrefab = {"Cell", BuildPublishedCell};
    list.content = published.grid.object();
    list.noPicturesIcon = published.emptyNotice;
    list.scroll = published.scroll;
    list.previewsGrid = published.grid;
    list.canvas = profile.canvas;
    profile.publicationsPanel = list;
}

/// White, with a wash of colour that reaches up behind any notch.
void AddHeadSheet(SceneObject& head) {
    constexpr float kShadeHeight = 36;
    AddImage(head, "Sheet");
    UiImage& wash = AddImage(head, "Wash").SetGradient(kLavender, kPinkPale, UiImage::Direction::DownRight);
    // The wash ends at 110 + 400 × 0.6 = 350, a little below the avatar's middle at 310.
    wash.rect().AlongTop(kAvatarTop + kAvatarSize * 0.6f);
    // The body steps down from under the notch; a negative share of the inset takes the wash's top edge back up.
    KeepClear(wash.rect(), Utils::OffsetType::Compress, {.notch = true}).androidCoefficient = -1;
    // The inset of -36 hangs the shade below the head's lower edge, where it falls on the top of
    // the pages.
    UiImage& shade = AddImage(head, "Shade", kCardShadow.color.WithAlpha(0.08f)).SetGradient(kWhite, kClear);
    shade.rect().AlongBottom(kShadeHeight, {.bottom = -kShadeHeight});
}

void AddBar(SceneObject& head, ProfileManager& profile) {
    SceneObject& bar = AddGroup(head, "Bar").AlongTop(kBarHeight, Insets::Sides(kSpaceL)).object();
    Button& back = AddIconButton(bar, "Back", "arrow_back", ButtonStyle::Floating, kButtonSize);
    back.rect().Place(Anchor::kLeft, {0, 0}, Vec2(kButtonSize));
    back.onClick.Add(profile, &ProfileManager::CloseProfile);
    Button& share = AddIconButton(bar, "Share", "share", ButtonStyle::Floating, kButtonSize);
    share.rect().Place(Anchor::kRight, {0, 0}, Vec2(kButtonSize));
    share.onClick.Add(profile, &ProfileManager::ShareWithFriends);
}

// Returns the button without a listener, since the chooser that it opens is built later.
Button& AddAvatar(SceneObject& head, ProfileManager& profile) {
    constexpr float kRim = 16;
    constexpr float kBadgeSize = 116;
    SceneObject& avatar = AddImage(head, "Avatar", kSurface, kFullyRound).SetShadow(kCardShadow).object();
    avatar.rect().Place(Anchor::kTop, {0, -kAvatarTop}, Vec2(kAvatarSize));
    profile.defaultAvatar = Texture::FromAsset("default_avatar.png");
    profile.avatarRaw = AddImage(avatar, "Picture", kWhite, kFullyRound).SetTexture(profile.defaultAvatar);
    profile.avatarRaw->SetFit(UiImage::Fit::Cover).rect().Fill(Insets::All(kRim));

    UiImage& badge = AddImage(avatar, "Badge", kVioletDeep, kFullyRound).SetOutline(kWhite, kRim / 2);
    badge.rect().Place(Anchor::kBottomRight, {0, 0}, Vec2(kBadgeSize));
    AddIcon(badge.object(), "Icon", "photo", kWhite, kBadgeSize / 2);
    return avatar.Add<Button>();
}

void AddName(SceneObject& head, ProfileManager& profile) {
    constexpr float kPencilSize = 56;
    constexpr Vec2 kCaretSize{6, 84};
    constexpr int kLongestName = 18;
    constexpr float kLineOpacity = 0.3f;
    UiRect& rect = AddGroup(head, "Name").Place(Anchor::kTop, {0, -kNameTop}, kNameSize);
    // Brings the height that takes a touch to kTouchTarget: the box's 150 plus this margin above
    // and below.
    rect.hitMargin = (kTouchTarget - kNameSize.y) / 2;
    SceneObject& name = rect.object();
    auto& field = name.Add<TextField>();
    field.maxLength = kLongestName;
    field.label = AddLabel(name, "Text", "", kTitle);
    // Both sides keep room for the pencil, though it stands only on the right, so that the text's
    // box stays centred in the field.
    field.label->rect().Fill(Insets::Sides(kPencilSize + kSpaceS));
    field.caret = AddImage(field.label->object(), "Caret", kViolet).rect().Place(Anchor::kCenter, {0, 0}, kCaretSize);
    field.placeholder = AddLabel(name, "Placeholder", Translate("Profile/YourName"), kTitle.In(kSlate)).object();
    AddIcon(name, "Pencil", "edit").rect().Place(Anchor::kRight, {0, 0}, Vec2(kPencilSize));

    profile.playerName = field;
    profile.colorNameText = kInk;
    profile.colorNameTextOnRename = kVioletDeep;
    profile.lineName = AddImage(name, "Line", kInk, kFullyRound);
    profile.lineName->SetRenderAlpha(kLineOpacity);
    profile.lineName->rect().AlongBottom(kRuleThickness);
}

Label& AddLikesTotal(SceneObject& head) {
    constexpr float kHeartSize = 56;
    UiImage& pill = AddImage(head, "Total", kPinkPale, kFullyRound);
    SceneObject& total = pill.rect().Place(Anchor::kTop, {0, -kLikesTop}, {0, kLikesHeight}).object();
    total.Add<LinearLayout>(Axis::Horizontal, kSpaceXs).padding = Insets::Sides(kSpaceM);
    total.Add<SizeFitter>(true, false);
    AddIcon(total, "Heart", "favorite", kRose, kHeartSize);
    AddLabel(total, "Caption", Translate("Profile/Likes"), kCaption);
    return AddLabel(total, "Count", "", kStrong.In(kInk));
}

/// `side` is -1 for the left tab, which is the first to be active, and 1 for the right one.
ProfileTab& AddTab(SceneObject& tabs, const std::string& name, std::string icon, float side) {
    constexpr float kTabIconSize = 60;
    SceneObject& object = AddRow(tabs, name, kSpaceS).object();
    // The centres lie (620 + kSpaceM) / 2 either side of the middle, which leaves exactly kSpaceM
    // between the two tabs.
    object.rect().Place(Anchor::kCenter, {side * (kTabSize.x + kSpaceM) / 2, 0}, kTabSize);
    auto& tab = object.Add<ProfileTab>();
    tab.button = object.Add<Button>();
    tab.activeColor = kVioletDeep;
    tab.inactiveColor = kSlate;
    tab.isActive = side < 0;
    // The starting colour has to agree with isActive, and with the two colours given to the tab
    // above, or the tab would open in the wrong state.
    const Color32 color = tab.isActive ? kVioletDeep : kSlate;
    tab.communityIcon = AddIcon(object, "Icon", std::move(icon), color, kTabIconSize);
    tab.title = AddLabel(object, "Title", Translate("Profile/" + name), kStrong.In(color));
    return tab;
}

void AddTabs(SceneObject& head, ProfileManager& profile) {
    constexpr float kLineThickness = 10;
    SceneObject& tabs = AddGroup(head, "Tabs").AlongBottom(kTabSize.y).object();
    profile.tabMyGallery = AddTab(tabs, "MyGallery", "palette", -1);
    profile.tabMyPublications = AddTab(tabs, "MyPublications", "public", 1);
    // The line starts with no width, at the bottom centre, so it cannot be seen until it is given
    // one.
    profile.line =
        AddImage(tabs, "Line", kViolet, kFullyRound).rect().Place(Anchor::kBottom, {0, 0}, {0, kLineThickness});
}

// Builds the chooser closed. Its root is hidden by an alpha of 0 rather than by being inactive, so
// input and the back key have to be switched off as well. Otherwise an unseen layer could take the
// taps and back presses meant for the profile.
ProfileAvatarSelector& AddAvatarChooser(SceneObject& panel, ProfileManager& profile) {
    constexpr Vec2 kCardSize{1280, 1440};
    constexpr float kTitleHeight = 196;
    constexpr int kColumns = 3;
    SceneObject& root = AddGroup(panel, "AvatarChooser").object();
    auto& chooser = root.Add<ProfileAvatarSelector>();
    chooser.profileManager = profile;
    chooser.canvasGroup = root.Add<CanvasGroup>();
    chooser.canvasGroup->SetAlpha(0);
    chooser.canvasGroup->blocksInput = false;
    chooser.backKeyMarker = root.Add<NativeBackObjectUI>(UIObjectType::AvatarChooser, [&chooser] { chooser.Close(); });
    chooser.backKeyMarker->SetEnabled(false);

    auto& outside = AddImage(root, "Outside", Color(kInk).WithAlpha(0.5f)).object().Add<Button>();
    outside.pressedScale = outside.pressedBrightness = 1;
    outside.onClick.Add(chooser, &ProfileAvatarSelector::Close);
    SceneObject& card = AddCard(root, "Card", kRadiusSheet).SetShadow(kRaisedShadow).object();
    card.rect().Place(Anchor::kCenter, {0, 0}, kCardSize);
    // The right inset, as wide as the title is high, keeps the text clear of the close button.
    AddLabel(card, "Title", Translate("Profile/ChooseAvatar"), kTitle)
        .SetAlignment(Anchor::kLeft)
        .rect()
        .AlongTop(kTitleHeight, {.left = kSpaceXl, .right = kTitleHeight});
    AddCloseButton(card).onClick.Add(chooser, &ProfileAvatarSelector::Close);

    UiImage& tray = AddImage(card, "Tray", kBackdrop, kRadiusSheet - kSpaceS);
    tray.rect().Fill({kSpaceS, kSpaceS, kTitleHeight, kSpaceS});
    // The width must be read after Fill has sized the tray: it is the card's 1280 less kSpaceS on
    // each side.
    const GridPage page = AddGridPage(tray.object(), "Avatars", "face", kColumns, tray.rect().width());
    chooser.avatarCellPrefab = {"Cell", BuildAvatarCell};
    chooser.content = page.grid.object();
    chooser.scroll = page.scroll;
    chooser.noPicturesIcon = page.emptyNotice;
    return chooser;
}

}  // namespace

ProfileManager& BuildProfilePanel(Canvas& canvas) {
    SceneObject& panel = AddGroup(canvas.object(), "Profile", false).object();
    auto& profile = panel.Add<ProfileManager>();
    profile.canvas = canvas;
    panel.Add<NativeBackObjectUI>(UIObjectType::Profile, [&profile] { profile.CloseProfile(); });
    // The backdrop stays on the panel and so reaches behind the notch, while the body, with the
    // head and pages in it, starts below.
    AddPanel(panel, "Backdrop", kBackdrop);

    SceneObject& body = AddGroup(panel, "Body").object();
    // Below the notch. Its pages keep their own room for the system bar and the banner.
    KeepClear(body.rect(), Utils::OffsetType::Compress, {.notch = true});
    AddPages(body, profile);

    // The head is added after the pages so that its shade lies over them.
    SceneObject& head = AddGroup(body, "Head").AlongTop(kHeadHeight).object();
    AddHeadSheet(head);
    AddBar(head, profile);
    Button& avatar = AddAvatar(head, profile);
    AddName(head, profile);
    profile.likesCountText = AddLikesTotal(head);
    AddTabs(head, profile);

    // The chooser hangs on the panel, not on the body, so its dimming also covers the strip beside
    // the notch.
    ProfileAvatarSelector& chooser = AddAvatarChooser(panel, profile);
    avatar.onClick.Add(chooser, &ProfileAvatarSelector::Open);
    return profile;
}

}  // namespace Tessarune::Scenes
