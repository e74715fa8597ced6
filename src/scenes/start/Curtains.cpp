/*
 * Builds the two full-screen canvases, each with a gradient backdrop and the emblem on its glow,
 * and the entrance animation of the splash. BuildCover and BuildSplash both start from AddCurtain,
 * add their manager component to that canvas and hand it the objects it is to control. The loading
 * label and the ad notice are built switched off and stay hidden until they are activated.
 * Entrance plays each time its object is enabled, so it serves the logo parts and the late loading
 * label alike.
 */
#include "scenes/start/Curtains.h"

#include "core/layout/LoadingDots.h"
#include "engine/base/Application.h"
#include "engine/tween/Tween.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

/// The splash's emblem stands above the middle, over the wordmark.
constexpr Vec2 kEmblemCenter{0, 260};

/// Fades its object in while it settles into place, whenever it is switched on.
class Entrance : public Component {
public:
    // Seconds during which the object waits, invisible, in its starting pose.
    float delay = 0;
    float seconds = 0.8f;
    // Where it comes from, relative to its place
    Vec2 offset{0, 0};
    // The scale at the start, which always ends at 1: from 0.6, half the progress gives 0.8.
    float scale = 1;
    // Extra turn at the start, on top of the resting rotation: 45 has shrunk to 22.5 at half the
    // progress.
    float degrees = 0;

    void OnAttached() override { _group = object().Add<CanvasGroup>(); }
    // The pose found here becomes the resting pose, so callers place and rotate an object before
    // they add this component.
    void OnCreated() override {
        _position = rect().anchoredPosition();
        _rotation = object().rotation();
    }
    void OnEnabled() override {
        // Without this, switching the object off and on quickly could leave two tweens writing the
        // same pose.
        KillTweens(*this);
        // Takes the starting pose at once. Otherwise the object would stand in its final place,
        // fully visible, until the delay is over.
        Show(0);
        // The easing is quick at first and then slows: at half the time, progress is already 1 -
        // 0.5 * 0.5 * 0.5 = 0.875.
        Tween::Run(*this, seconds, [this](float progress) { Show(progress); }).SetEase(Ease::OutCubic).SetDelay(delay);
    }

private:
    // Works from the stored resting pose and not from the current one, so repeated or interrupted
    // runs never add up to a drift. At progress 1 the offset and the extra turn are both zero.
    void Show(float progress) {
        _group->SetAlpha(progress);
        rect().SetAnchoredPosition(_position + offset * (1 - progress));
        object().SetLocalScale(glm::mix(scale, 1.0f, progress));
        object().SetRotation(_rotation + degrees * (1 - progress));
    }

    Handle<CanvasGroup> _group;
    Vec2 _position{0, 0};
    float _rotation = 0;
};

/// An opaque canvas that stops pointers and fades as a whole.
SceneObject& AddCurtain(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& curtain = AddCanvas(parent, std::move(name), sortOrder).object();
    curtain.Add<CanvasGroup>();
    AddPanel(curtain, "Backdrop").SetGradient(kLavender, kPinkPale);
    return curtain;
}

// The glow is a sibling of the emblem, not its child, so an Entrance on the returned image moves
// the emblem alone. For a size of 760 the glow measures 1140.
UiImage& AddEmblem(SceneObject& parent, Vec2 center, float size) {
    constexpr float kGlowShare = 1.5f;
    AddImage(parent, "Glow", Color(kWhite).WithAlpha(0.75f), kFullyRound)
        .SetSoftness(size)
        .rect()
        .Place(Anchor::kCenter, center, Vec2(size * kGlowShare));
    UiImage& emblem = AddImage(parent, "Emblem").SetTexture(Texture::FromAsset("logo.png"));
    emblem.rect().Place(Anchor::kCenter, center, Vec2(size));
    return emblem;
}

/// Mosaic tiles in the emblem's colours, which drift out from behind it.
void AddTiles(SceneObject& logo) {
    struct Tile {
        Vec2 position;
        float size;
        float degrees;
        Color32 color;
    };
    constexpr Color32 kSky{96, 200, 244};
    constexpr Color32 kMint{96, 218, 168};
    constexpr Tile kTiles[] = {
        {{-500, 690}, 84, 18, kPink},    {{-190, 900}, 52, -24, kWhite}, {{210, 1040}, 72, 30, kSky},
        {{480, 740}, 104, -14, kGold},   {{590, 300}, 48, 36, kWhite},   {{-600, 180}, 56, -30, kWhite},
        {{-520, 1080}, 44, 40, kViolet}, {{-530, -720}, 96, -18, kMint}, {{540, -650}, 60, 24, kViolet},
        {{430, -1130}, 88, 14, kPink},   {{-380, -1170}, 52, 32, kGold},
    };
    constexpr float kCornerShare = 0.28f;
    constexpr float kStagger = 0.04f;

    float delay = 0.15f;
    for (const Tile& tile : kTiles) {
        UiImage& image = AddImage(logo, "Tile", Color(tile.color).WithAlpha(0.7f), tile.size * kCornerShare);
        image.rect().Place(Anchor::kCenter, tile.position, Vec2(tile.size));
        image.object().SetRotation(tile.degrees);
        auto& entrance = image.object().Add<Entrance>();
        // The delay grows before it is assigned, so the first tile waits 0.19 s and the eleventh
        // 0.59 s. With 1.3 s of movement, the last one settles after 1.89 s.
        entrance.delay = delay += kStagger;
        entrance.seconds = 1.3f;
        // Starts each tile a quarter of the way towards the emblem. The one at (-500, 690) is
        // shifted by (125, -107.5) and so begins at (-375, 582.5).
        entrance.offset = (kEmblemCenter - tile.position) * 0.25f;
        // A tile that rests at 18 degrees begins at 18 - 54 = -36 and turns through zero.
        entrance.degrees = -3 * tile.degrees;
    }
}

void AddRisingLine(SceneObject& logo, std::string name, std::string text, TextStyle style, float y, float delay) {
    constexpr float kWidth = 1240;
    Label& label = AddLabel(logo, std::move(name), std::move(text), style);
    label.rect().Place(Anchor::kCenter, {0, y}, {kWidth, style.size * 1.5f});
    auto& entrance = label.object().Add<Entrance>();
    entrance.delay = delay;
    // A negative y is below the resting place, so the line rises into it.
    entrance.offset = {0, -kSpaceL};
}

// The delays set the order: the emblem starts at once, the wordmark after 0.25 s and the tagline
// after 0.45 s.
SceneObject& AddLogo(SceneObject& splash) {
    constexpr float kEmblemSize = 760;
    SceneObject& logo = AddGroup(splash, "Logo", false).object();
    auto& entrance = AddEmblem(logo, kEmblemCenter, kEmblemSize).object().Add<Entrance>();
    entrance.seconds = 1.1f;
    entrance.scale = 0.6f;
    entrance.degrees = 45;
    AddTiles(logo);
    AddRisingLine(logo, "Wordmark", GetApplication().productName, kDisplay.Sized(176), -290, 0.25f);
    AddRisingLine(logo, "Tagline", Translate("Splash/Tagline"), kBody.Sized(60), -450, 0.45f);
    return logo;
}

SceneObject& AddLoadingLabel(SceneObject& splash) {
    constexpr Vec2 kSize{900, 100};
    constexpr float kDotsWidth = 56;
    LinearLayout& row = AddRow(splash, "Loading", 0);
    // Balances the room kept for the dots, so that the word stands in the middle and never moves.
    row.padding.left = kDotsWidth / 2;
    // Near the bottom, so that it stays clear of the consent form, which the splash waits for on a first start.
    constexpr float kAboveBottom = 240;
    row.rect().Place(Anchor::kBottom, {0, kAboveBottom}, kSize);
    SceneObject& object = row.object();
    // Off before the Entrance is added, so that the fade belongs to the moment when the label is
    // switched on.
    object.SetActive(false);
    object.Add<Entrance>();
    AddLabel(object, "Text", Translate("Splash/Loading"), kStrong);
    SceneObject& dots = AddLabel(object, "Dots", ".", kStrong).SetAlignment(Anchor::kLeft).object();
    LayoutOf(dots).SetPreferredSize({kDotsWidth, -1});
    dots.Add<LoadingDots>();
    return object;
}

SceneObject& AddAdNotice(SceneObject& cover) {
    LinearLayout& row = AddRow(cover, "AdNotice");
    row.padding = Insets::Sides(kSpaceL);
    row.rect().Place(Anchor::kCenter, {0, -360}, {0, kTouchTarget});
    SceneObject& notice = row.object();
    notice.SetActive(false);
    // Fits the width to the icon and text, which is why the row is placed with a width of 0. The
    // height stays at kTouchTarget.
    notice.Add<SizeFitter>(true, false);
    notice.Add<UiImage>().SetCornerRadius(kFullyRound).SetShadow(kCardShadow);
    AddIcon(notice, "Icon", "play_circle_filled", kViolet);
    AddLabel(notice, "Text", Translate("Cover/AdNotice"), kStrong);
    return notice;
}

}  // namespace

Common::SceneTransitionManager& BuildCover(SceneObject& parent) {
    constexpr float kEmblemSize = 400;
    SceneObject& curtain = AddCurtain(parent, "Cover", Order::kCover);
    AddEmblem(curtain, {0, 40}, kEmblemSize);
    auto& cover = curtain.Add<Common::SceneTransitionManager>();
    cover.loadAd = AddAdNotice(curtain);
    return cover;
}

Common::SplashScreenManager& BuildSplash(SceneObject& parent) {
    SceneObject& curtain = AddCurtain(parent, "Splash", Order::kSplash);
    auto& splash = curtain.Add<Common::SplashScreenManager>();
    splash.skipInEditor = true;
    // A start without trouble is over before the label would show.
    splash.delaySec = 0.7f;
    // AddCurtain has already added this group. Through it the backdrop, logo and label fade
    // together.
    splash.canvasGroup = curtain.Get<CanvasGroup>();
    splash.logo = AddLogo(curtain);
    splash.loadingText = AddLoadingLabel(curtain);
    return splash;
}

}  // namespace Tessarune::Scenes
