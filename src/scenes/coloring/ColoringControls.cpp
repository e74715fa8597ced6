/*
 * Builds the controls around the picture: a top bar, a palette panel with the zoom-out button, and
 * a second canvas for dialogs. BuildColoringControls creates the UI managers and links them to the
 * coloring managers before it adds the buttons, because the buttons register with those managers.
 * BuildNotSavedDialog is a separate, later step that searches the tree for the BackButtons and
 * gives them one shared dialog. Most buttons only forward a click to a manager or a dialog.
 */
#include "scenes/coloring/ColoringControls.h"

#include "coloring/ColoringFreeModeManager.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "coloring/ui/BackButton.h"
#include "coloring/ui/GeneralUiManager.h"
#include "coloring/ui/MusicButton.h"
#include "coloring/ui/PaletteScrollOffset.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/layout/DeviceCanvasScaler.h"
#include "core/layout/SafeAreaOffsets.h"
#include "scenes/CommonDialogs.h"
#include "scenes/coloring/DebugPanel.h"
#include "scenes/coloring/PalettePanel.h"

namespace Tessarune::Scenes {
namespace {

using namespace Coloring;
using namespace Theme;
using namespace Widgets;

constexpr float kDiscSize = 136;
/// From one disc to the next: their touch targets meet.
constexpr float kDiscStep = kTouchTarget;
constexpr float kRim = 3;
constexpr float kDoneWidth = 380;

/// The rim tells it from the white of an uncoloured picture.
Button& AddFloatingDisc(SceneObject& parent, std::string name, std::string icon) {
    // AddIconButton gives a Floating button a UiImage, which the next line relies on; the Plain
    // style has none.
    Button& button = AddIconButton(parent, std::move(name), std::move(icon), ButtonStyle::Floating, kDiscSize);
    button.object().Get<UiImage>()->SetOutline(kLavender, kRim);
    return button;
}

/// The discs count from their side of the bar.
Button& AddDisc(SceneObject& bar, std::string name, std::string icon, Vec2 side, float distance) {
    Button& button = AddFloatingDisc(bar, std::move(name), std::move(icon));
    // Offsets point into the bar: a distance of 2 * kDiscStep is positive from the left side and
    // negative from the right.
    button.rect().Place(side, {side == Anchor::kLeft ? distance : -distance, 0}, Vec2(kDiscSize));
    return button;
}

// Needs GameManager::Instance with its sound manager. The button and the coloring manager get
// links to each other, and BuildNotSavedDialog later finds the BackButton by its type.
void AddBackButton(SceneObject& bar, GeneralColoringManager& manager) {
    Button& button = AddDisc(bar, "Back", "arrow_back", Anchor::kLeft, 0);
    auto& back = button.object().Add<BackButton>();
    back.coloringManager = manager;
    manager.backButton = back;
    back.onBackButtonClickOnColoring.Add(*GameManager::Instance->soundVibroManager,
                                         &Core::SoundsVibroManager::PlayBackToMenu);
    button.onClick.Add(back, &BackButton::OnBackButtonClick);
}

void AddMusicButton(SceneObject& bar) {
    Button& button = AddDisc(bar, "Music", "music_note", Anchor::kLeft, kDiscStep);
    // The component scales its own object; the disc keeps the size of its neighbours.
    SceneObject& icon = *button.object().Find("Icon");
    // The icon is found by the name "Icon" that AddIconButton gives it, so the two have to agree.
    // The component goes on the icon, while the click comes from the disc around it.
    auto& music = icon.Add<MusicButton>();
    music.mainImage = icon.Get<UiImage>();
    music.activeSprite = "music_note";
    music.inactiveSprite = "music_off";
    button.onClick.Add(music, &MusicButton::OnMusicClick);
}

void AddUndoButton(SceneObject& bar, ColoringFreeModeManager& freeMode) {
    // Measured from the bar's right edge to the button's. It leaves kDiscStep - kDiscSize between
    // "Done" and "Undo", the same gap as between two discs, so their touch targets meet too.
    constexpr float kDistance = kDoneWidth + kDiscStep - kDiscSize;
    // With nothing to undo the button fades, and the picture must not show through it.
    UiImage& base = AddImage(bar, "UndoBase", kSurface, kFullyRound);
    base.rect().Place(Anchor::kRight, {-kDistance, 0}, Vec2(kDiscSize));

    Button& undo = AddDisc(bar, "Undo", "undo", Anchor::kRight, kDistance);
    undo.onClick.Add(freeMode, &ColoringFreeModeManager::DoUndo);
    // Needs freeMode.uiManager, which BuildColoringControls sets before it builds the top bar.
    freeMode.uiManager->undo = undo;
}

void AddDoneButton(SceneObject& bar, ColoringFreeModeManager& freeMode) {
    Button& button = AddButton(bar, "Done", Translate("Coloring/Done"), ButtonStyle::Primary, "check");
    // The width is fixed at 380, so the narrower padding leaves more of it to the icon and the
    // text.
    button.object().Get<LinearLayout>()->padding = Insets::Sides(kSpaceS);
    // As high as the discs; the margin brings the hit area back to a full touch target.
    button.rect().Place(Anchor::kRight, {0, 0}, {kDoneWidth, kDiscSize}).hitMargin = (kTouchTarget - kDiscSize) / 2;
    button.onClick.Add(freeMode, &ColoringFreeModeManager::OnWorkDoneButtonClick);
}

// The group must already be under its canvas, which is looked up among the parents. "StartOver"
// just opens the dialog; Refresh hangs on the dialog's right-button event, so the picture is not
// reset by the first tap.
UiRect& AddTopBar(SceneObject& group, GeneralColoringManager& manager, Dialogs::RestartDialog& restartDialog,
                  GeneralUiManager& ui) {
    ColoringFreeModeManager& freeMode = *manager.coloringFreeMode;
    UiRect& rect = AddGroup(group, "TopBar").AlongTop(kDiscSize, {.left = kSpaceM, .right = kSpaceM, .top = kSpaceS});
    SceneObject& bar = rect.object();
    bar.Add<ToolsRectOffset>().canvas = group.GetInParents<Canvas>();

    AddBackButton(bar, manager);
    AddMusicButton(bar);
    AddDisc(bar, "StartOver", "delete_sweep", Anchor::kLeft, 2 * kDiscStep)
        .onClick.Add(restartDialog, &Dialogs::RestartDialog::ShowDialog);
    restartDialog.onRightButtonClick.Add(freeMode, &ColoringFreeModeManager::Refresh);

    AddUndoButton(bar, freeMode);
    AddDoneButton(bar, freeMode);
    // Without the config flag no panel is built and ui.debugDrawer is left as it was.
    if (GameManager::Instance->config.showDebugPanel) ui.debugDrawer = AddDebugPanel(bar, kSpaceM, freeMode);
    return rect;
}

Button& AddZoomOutButton(SceneObject& panel) {
    Button& button = AddFloatingDisc(panel, "ZoomOut", "zoom_out");
    // Both offsets start at the panel's top right corner. The height includes the disc's own 136,
    // so its lower edge lies kPaletteOverhang + kSpaceM above the panel. As a child of the panel
    // it moves along with it.
    button.rect().Place(Anchor::kTopRight, {-kSpaceM, kPaletteOverhang + kSpaceM + kDiscSize}, Vec2(kDiscSize));
    button.object().SetActive(false);
    return button;
}

}  // namespace

void BuildNotSavedDialog(SceneObject& root) {
    // The walk ends before the dialog is built, so the tree doesn't change under it.
    std::vector<BackButton*> exits;
    for (Component* component : root.ComponentsInTree()) {
        if (auto* exit = dynamic_cast<BackButton*>(component)) exits.push_back(exit);
    }
    // With no way out to guard, no dialog is added.
    if (exits.empty()) return;

    // Looks up the canvas that BuildColoringControls adds, so that has to run first.
    const auto [dialog, card] = AddDialog<Dialogs::SimpleDialog>(*root.Find("ColoringDialogs"), "NotSavedDialog",
                                                                 Core::UIObjectType::Dialog_NotSaved);
    const Notice notice =
        AddNotice(card, "Notice", "save", Translate("Dialogs/NotSaved/Title"), Translate("Dialogs/NotSaved/Text"));
    // Each exit goes on only when it was the one that asked.
    Button& leave = AddDialogButtons(card, dialog, {"Stay", "Dialogs/Exit/No"}, {"Leave", "Dialogs/Exit/Yes"});
    // All exits share one dialog, one text label and one "Leave" button, which calls every one of
    // them.
    for (BackButton* exit : exits) {
        leave.onClick.Add(*exit, &BackButton::LeaveWithoutSaving);
        exit->notSavedDialog = dialog;
        exit->notSavedText = notice.text;
    }
}

void BuildColoringControls(SceneObject& root, GeneralColoringManager& manager) {
    Canvas& canvas = AddCanvas(root, "Coloring", Order::kScene);
    auto& ui = canvas.object().Add<GeneralUiManager>();
    ui.canvas = canvas;
    // One scaler serves the canvas; the free mode's UI manager gets the same one below.
    ui.canvasScaler = canvas.object().Add<Core::DeviceCanvasScaler>();
    manager.uiManager = ui;

    SceneObject& group = AddGroup(canvas.object(), "FreeModeUi").object();
    ui.freeModeUi = group.Add<FreeModeUiManager>();
    ui.freeModeUi->canvasScaler = ui.canvasScaler;
    ui.freeModeUi->canvasGroup = group.Add<CanvasGroup>();
    // Has to come before AddTopBar, which stores the undo button in this manager.
    manager.coloringFreeMode->uiManager = ui.freeModeUi;

    // Made before the top bar, because "StartOver" needs the restart dialog that lives on this
    // canvas.
    SceneObject& dialogs = AddCanvas(root, "ColoringDialogs", Order::kSceneDialogs).object();
    ui.topPanel = AddTopBar(group, manager, BuildRestartDialog(dialogs), ui);
    ui.bottomPanel = BuildPalettePanel(group, *manager.coloringFreeMode);
    ui.bottomPanel->object().Add<PaletteScrollOffset>().canvas = canvas;
    // Comes after the palette panel, which is the button's parent.
    ui.zoomOutButton = AddZoomOutButton(ui.bottomPanel->object());
}

}  // namespace Tessarune::Scenes
