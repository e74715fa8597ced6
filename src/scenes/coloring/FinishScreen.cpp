/*
 * Builds the hidden finish screen: a canvas with a backdrop, the framed picture, top buttons, a
 * bottom panel, confetti and a share bubble. FinishScreenManager is the hub, and the helpers fill
 * in its fields and those of its layout, celebration and shares, so these components are added
 * before any helper runs. The order of the helpers also sets what lies over what, from the
 * backdrop up to the share bubble. The colouring manager must already hold its uiManager, preview
 * and free mode, which are read here.
 */
#include "scenes/coloring/FinishScreen.h"

#include "coloring/finish/FinishCelebration.h"
#include "coloring/finish/FinishLayout.h"
#include "coloring/finish/FinishScreenManager.h"
#include "coloring/finish/FinishShares.h"
#include "coloring/finish/Recorder.h"
#include "coloring/picture/PreviewManager.h"
#include "coloring/ui/BackButton.h"
#include "coloring/ui/GeneralUiManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/layout/SafeAreaOffsets.h"
#include "engine/ui/UiParticles.h"
#include "scenes/Clearance.h"
#include "scenes/CommonDialogs.h"
#include "scenes/coloring/FinishPanel.h"
#include "scenes/coloring/PublicationDialog.h"
#include "scenes/coloring/Wordmark.h"
#include "services/screens/NoticeToast.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

/// On a phone; the manager enlarges it on a tablet.
constexpr float kPictureSide = 1280;
constexpr float kMat = 24;
// The mat reaches kMat beyond the picture, so a radius smaller by the same amount gives both
// corners one centre and keeps the rim equally wide around the bend.
constexpr float kPictureRadius = kRadiusCard - kMat;
/// Covers the hairline along a picture's own edge.
constexpr float kTrim = 6;
constexpr float kTitleHeight = 150;
/// On a tablet the title ends up between the two top buttons.
constexpr float kTitleWidth = 1080;
constexpr float kDiscSize = 136;
/// The foot of the screen that a banner may take, and the video then lacks.
constexpr float kBannerRoom = 180;

const std::vector<Color> kPartyColors{
    kViolet, kPink, kGold, Color32{94, 214, 190}, Color32{104, 178, 255}, Color32{255, 112, 140}};

// Backdrop, sparkles and wordmark hang under one CanvasGroup, so the manager can fade them
// together.
void AddBack(SceneObject& screen, FinishScreenManager& finish) {
    UiImage& back = AddPanel(screen, "Back").SetGradient(kPinkPale, kLavender);
    finish.backCanvasGroup = back.object().Add<CanvasGroup>();

    struct Sparkle {
        Vec2 anchor;
        float size;
        Color32 color;
    };
    // Anchors are fractions of the backdrop, so the sparkles spread out with the screen while
    // their sizes stay fixed.
    constexpr Sparkle kSparkles[] = {{{0.07f, 0.26f}, 44, kGold},   {{0.92f, 0.24f}, 36, kPink},
                                     {{0.13f, 0.17f}, 70, kWhite},  {{0.22f, 0.11f}, 36, kPink},
                                     {{0.88f, 0.15f}, 58, kGold},   {{0.80f, 0.06f}, 40, kWhite},
                                     {{0.06f, 0.045f}, 30, kViolet}};
    for (const Sparkle& sparkle : kSparkles) {
        // A quarter of the side as corner radius, then a turn by 45 degrees, makes a soft diamond:
        // a sparkle of 44 gets corners of 11.
        UiImage& tile = AddImage(back.object(), "Sparkle", Color(sparkle.color).WithAlpha(0.7f), sparkle.size / 4);
        tile.rect().Place(sparkle.anchor, {0, 0}, Vec2(sparkle.size));
        tile.object().SetRotation(45);
    }
    // Stands above the strip that a banner may take, and is then moved further if the system bar
    // needs the room.
    UiRect& wordmark = AddWordmark(back.object()).SetAnchoredY(kBannerRoom + kSpaceM);
    KeepClear(wordmark, Utils::OffsetType::Move, {.systemBar = true});
}

void AddShine(SceneObject& picture, FinishScreenManager& finish) {
    // The band's centre starts up and to the left of the picture: 884 and 1005 both exceed the
    // picture's half side of 640. The window's mask cuts off what lies outside the picture, with
    // the picture's own corner radius.
    constexpr Vec2 kStart{-884, 1005};
    constexpr Vec2 kSize{3000, 260};
    SceneObject& window = AddGroup(picture, "ShineWindow").object();
    window.Add<Mask>(kPictureRadius);
    UiImage& shine = AddImage(window, "Shine", Color(kWhite).WithAlpha(0.85f)).SetSoftness(kSize.y * 0.8f);
    shine.rect().Place(Anchor::kCenter, kStart, kSize);
    shine.object().SetRotation(45);
    finish.celebration->shine = shine;
}

void AddPlayButton(SceneObject& picture, FinishScreenManager& finish, GeneralColoringManager& manager) {
    Button& button = AddIconButton(picture, "Replay", "play_arrow", ButtonStyle::Floating, kDiscSize);
    button.rect().Place(Anchor::kBottomRight, {-kSpaceS, kSpaceS}, Vec2(kDiscSize));
    button.object().Get<UiImage>()->SetShadow(kRaisedShadow).SetOutline(kLavender, 3);
    // Depends on the glyph's object being called "Icon" inside the button.
    button.object().Find("Icon")->Get<UiImage>()->SetColor(kVioletDeep);
    button.onClick.Add(manager, &GeneralColoringManager::ReproduceColoring);
    button.onClick.Add(*GameManager::Instance->soundVibroManager, &Core::SoundsVibroManager::PlayMagic);
    finish.playButton = button.object().Add<CanvasGroup>();
}

/// The picture stays out of the group that fades in: it takes over from the colouring camera in a single frame.
void AddMiddlePanel(SceneObject& safeArea, FinishScreenManager& finish, GeneralColoringManager& manager) {
    // Any lower, and the bottom panel would run over the picture before that has moved up.
    constexpr float kLowestCenter = 1320;
    // Centres the picture in the height left above a banner, up to the cap. A safe area 2560 high
    // gives (2560 - 180) / 2 = 1190; one 3000 high would give 1410 and is held at 1320. The cap
    // takes effect from a height of 2820.
    const float centerDrop = std::min((safeArea.rect().height() - kBannerRoom) / 2, kLowestCenter);
    FinishLayout& layout = *finish.layout;
    // The pivot is in the centre, so the drop measures to the middle of the picture and not to its
    // top edge.
    layout.middlePanel = AddGroup(safeArea, "MiddlePanel")
                             .Place(Anchor::kTop, {0, -centerDrop}, Vec2(kPictureSide))
                             .SetPivot(Anchor::kCenter);
    layout.imageTransform =
        AddGroup(layout.middlePanel->object(), "Frame").Place(Anchor::kCenter, {0, 0}, Vec2(kPictureSide));
    SceneObject& frame = layout.imageTransform->object();

    // The mat is a sibling of the picture, not its parent, which is what lets it have a fade of
    // its own. The title is the mat's child and fades along with it.
    UiImage& mat = AddImage(frame, "Mat", kSurface, kRadiusCard).SetShadow(kRaisedShadow);
    // Negative insets make the mat larger than its frame: 1280 + 2 * 24 = 1328 on each side.
    mat.rect().Fill(Insets::All(-kMat));
    finish.middlePanelCanvasGroup = mat.object().Add<CanvasGroup>();
    finish.congratzTitleText = AddLabel(mat.object(), "Title", "", kDisplay.Sized(108).In(kVioletDeep));
    // Hung by its lower edge from the mat's top, so the title stands above the mat and a change of
    // its height moves only the upper edge.
    finish.congratzTitleText->rect()
        .Place(Anchor::kTop, {0, kSpaceM + kSpaceXs}, {kTitleWidth, kTitleHeight})
        .SetPivot(Anchor::kBottom);

    finish.rawImage = AddImage(frame, "Picture", kWhite, kPictureRadius).SetOutline(kSurface, kTrim);
    // Low on this screen are the buttons, and above the picture its title: a share's notice stands over the picture.
    constexpr float kNoticeHeight = 260;
    AddGroup(frame, "NoticePlace")
        .Place(Anchor::kCenter, {0, 0}, {kPictureSide, kNoticeHeight})
        .object()
        .Add<NoticePlace>();
    // Both come after the picture, so as to lie over it, and the button comes after the shine, so
    // that the band passes beneath it.
    AddShine(frame, finish);
    AddPlayButton(frame, finish, manager);
}

void AddTopButtons(SceneObject& safeArea, FinishScreenManager& finish, const Action& goToMenu) {
    SceneObject& front = AddGroup(safeArea, "Front").object();
    finish.frontCanvasGroup = front.Add<CanvasGroup>();

    Button& back = AddIconButton(front, "BackToColoring", "arrow_back", ButtonStyle::Floating, kDiscSize);
    back.rect().Place(Anchor::kTopLeft, {kSpaceM, -kSpaceS}, Vec2(kDiscSize));
    back.onClick.Add(finish, &FinishScreenManager::OnBackToColoringButtonClick);

    Button& home = AddIconButton(front, "Home", "home", ButtonStyle::Floating, kDiscSize);
    home.rect().Place(Anchor::kTopRight, {-kSpaceM, -kSpaceS}, Vec2(kDiscSize));
    home.onClick.Add(finish, goToMenu);
}

/// A cannon at each side of the screen, aimed over the picture.
void AddConfetti(SceneObject& screen, FinishScreenManager& finish) {
    // The second range of angles mirrors the first about the vertical: 180 - 86 = 94 and 180 - 42
    // = 138. Change one side and the other has to follow, or the bursts lean unevenly.
    for (const auto& [side, aim] : {std::pair(Vec2(0, 0.45f), Vec2(42, 86)), {Vec2(1, 0.45f), Vec2(94, 138)}}) {
        auto& burst = AddGroup(screen, "Confetti").Place(side, {0, 0}, {0, 0}).object().Add<UiParticles>();
        burst.settings = {.count = 70,
                          .emitSeconds = 0.15f,
                          .lifetime = {2.2f, 3.4f},
                          .direction = aim,
                          .speed = {1800, 6200},
                          .gravity = {0, -1500},
                          .drag = 3.2f,
                          .size = {30, 50},
                          .aspect = 0.62f,
                          .roundness = 0.25f,
                          .spin = 320,
                          .fadeFrom = 0.75f,
                          .colors = kPartyColors};
        finish.celebration->confetti.emplace_back(burst);
    }
}

// Off in two ways, as an inactive object and as a disabled camera, so showing its view takes both
// switches. The culling mask limits it to the preview's layers.
Camera& AddFinishCamera(SceneObject& root) {
    auto& camera = root.AddChild("FinishCamera", false).Add<Camera>();
    camera.SetCullingMask(RenderLayers::kPreviewMask);
    camera.SetEnabled(false);
    return camera;
}

}  // namespace

void BuildFinishScreen(SceneObject& root, GeneralColoringManager& manager) {
    Canvas& canvas = AddCanvas(root, "Finish", Order::kScene + 1);
    canvas.object().SetActive(false);
    SceneObject& screen = AddGroup(canvas.object(), "FinishScreen", false).object();
    auto& finish = screen.Add<FinishScreenManager>();
    finish.layout = screen.Add<FinishLayout>();
    finish.celebration = screen.Add<FinishCelebration>();
    finish.shares = screen.Add<FinishShares>();
    finish.layout->finishCanvas = canvas.object().Add<Core::DeviceCanvasScaler>();
    finish.finishCamera = AddFinishCamera(root);
    finish.recorder = root.AddChild("Recorder").Add<Recorder>();
    finish.shares->recorder = finish.recorder;
    finish.shares->preview = manager.previewManager;
    manager.finishScreenManager = finish;
    // The interface manager gets the same scaler as the layout, so both act on one canvas.
    manager.uiManager->finishCanvasScaler = finish.layout->finishCanvas;

    auto& backKey = screen.Add<Core::NativeBackObjectUI>(Core::UIObjectType::Finish,
                                                         [&finish] { finish.OnBackToColoringButtonClick(); });
    // The system's back key does what the arrow button does, except that it is refused while the
    // colouring is being replayed.
    backKey.canClose = [&finish] { return !finish.isReproducing(); };
    auto& exit = screen.Add<BackButton>();
    exit.coloringManager = manager;
    finish.exit = exit;
    // One action serves the Home button and the next pictures' menu button. The reference it
    // captures is to a component of the screen, not to a local, so it stays valid after this
    // function returns.
    const Action goToMenu = [&exit] { exit.OnBackButtonClick(); };

    AddBack(screen, finish);
    SceneObject& safeArea = AddGroup(screen, "SafeArea").object();
    finish.layout->frontGroup = safeArea.Add<FinishFrontGroup>();
    finish.layout->frontGroup->canvas = canvas;
    AddMiddlePanel(safeArea, finish, manager);
    AddTopButtons(safeArea, finish, goToMenu);
    // Comes before the share bubble and the publication dialog, which need the two buttons it
    // returns.
    const FinishButtons buttons = BuildFinishPanel(safeArea, finish, goToMenu);
    AddConfetti(screen, finish);
    BuildShareBubble(screen, finish, buttons.share);
    AddShareWordmark(*manager.previewManager);

    // The dialogs' parent is looked up by name, so it must already exist under the root.
    SceneObject& dialogs = *root.Find("ColoringDialogs");
    // Recorder and preview share this one settings dialog.
    finish.recorder->systemSettingsDialog = BuildSystemSettingsDialog(dialogs);
    manager.previewManager->systemSettingsDialog = finish.recorder->systemSettingsDialog;
    // The community button arrives here without a handler. The dialog also takes the picture's
    // image, so the middle panel has to be built first.
    BuildPublicationDialog(dialogs, buttons.community, *finish.rawImage, *manager.coloringFreeMode);
}

}  // namespace Tessarune::Scenes
