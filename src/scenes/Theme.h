#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/UiImage.h"

/// The one look of the game: calm, bright and soft. Sizes are canvas units. A phone's canvas is 1440 wide and 2560 to
/// 3200 high; a tablet's is 2560 high and 1490 to 1920 wide.
namespace Tessarune::Theme {

inline constexpr Color32 kSurface = kWhite;
/// Behind cards and pictures.
inline constexpr Color32 kBackdrop{247, 244, 255};
inline constexpr Color32 kLavenderPale{240, 234, 254};
inline constexpr Color32 kLavender{225, 214, 253};
inline constexpr Color32 kViolet{162, 86, 255};
/// Violet dark enough for text on white, and under white text.
inline constexpr Color32 kVioletDeep{120, 54, 226};
inline constexpr Color32 kPink{255, 166, 178};
inline constexpr Color32 kPinkPale{255, 234, 238};
/// Pink dark enough for text on white: hearts and warnings.
inline constexpr Color32 kRose{208, 48, 98};
/// Pink dark enough for text on the pale pink.
inline constexpr Color32 kRoseDeep{192, 38, 90};
inline constexpr Color32 kGreen{20, 130, 94};
inline constexpr Color32 kGold{255, 196, 66};
inline constexpr Color32 kSlate{88, 93, 121};
/// Headings, and the dimming behind dialogs.
inline constexpr Color32 kInk{48, 42, 82};

// The spacing scale
inline constexpr float kSpaceXs = 12;
inline constexpr float kSpaceS = 24;
inline constexpr float kSpaceM = 40;
inline constexpr float kSpaceL = 56;
inline constexpr float kSpaceXl = 88;

inline constexpr float kRadiusSmall = 32;
inline constexpr float kRadiusCard = 56;
inline constexpr float kRadiusSheet = 88;

inline constexpr float kTouchTarget = 170;
inline constexpr float kIconSize = 84;
inline constexpr float kDialogWidth = 1200;

inline constexpr Shadow kCardShadow{Color(0.3f, 0.18f, 0.6f, 0.13f), 48, {0, -12}};
inline constexpr Shadow kRaisedShadow{Color(0.25f, 0.12f, 0.55f, 0.24f), 90, {0, -24}};

struct TextStyle {
    FontFace face;
    float size;
    Color32 color;

    constexpr TextStyle In(Color32 other) const { return {face, size, other}; }
    constexpr TextStyle Sized(float other) const { return {face, other, color}; }
};

inline constexpr TextStyle kDisplay{FontFace::Display, 96, kInk};
inline constexpr TextStyle kTitle{FontFace::Display, 72, kInk};
inline constexpr TextStyle kHeading{FontFace::Bold, 58, kInk};
inline constexpr TextStyle kBody{FontFace::Regular, 54, kSlate};
inline constexpr TextStyle kStrong{FontFace::Bold, 54, kSlate};
inline constexpr TextStyle kCaption{FontFace::Bold, 42, kSlate};

/// Canvas sort orders, from the back. A scene with several canvases counts up from kScene.
namespace Order {
inline constexpr int kScene = 0;
inline constexpr int kSceneDialogs = 20;
inline constexpr int kSharedDialogs = 30;
inline constexpr int kBanner = 40;
inline constexpr int kCover = 50;
inline constexpr int kSplash = 60;
/// What the device shows over the game: the consent form and full-screen ads.
inline constexpr int kSystem = 70;
}  // namespace Order

}  // namespace Tessarune::Theme
