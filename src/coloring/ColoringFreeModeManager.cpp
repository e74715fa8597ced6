/*
 * Keeps Data as the one record of the player's work: a tap or an undo changes it first, and the
 * meshes then show its last action. Init loads the record or starts a blank one and connects the
 * tools, whose clicks set the fill that the next tap uses. Taps, undo and saves do nothing while
 * Data is empty, which the scene root relies on when it resets Data after a failed start. Scene
 * parts are optional and tested before use.
 */
#include "coloring/ColoringFreeModeManager.h"

#include "coloring/ColoringConsts.h"
#include "coloring/GeneralColoringManager.h"
#include "coloring/camera/CustomTouchCamera.h"
#include "coloring/fills/FreeModeFrontMeshesManager.h"
#include "coloring/fills/SplashesPool.h"
#include "coloring/model/ProgressFile.h"
#include "coloring/palettes/FreeModePalette.h"
#include "coloring/palettes/FreeModeUiManager.h"
#include "coloring/picture/PreviewManager.h"
#include "coloring/picture/SVGLayersColorsModifier.h"
#include "coloring/picture/SvgUtils.h"
#include "coloring/tools/ColorSelectorManager.h"
#include "coloring/tools/PipetteManager.h"
#include "coloring/tools/PipetteTool.h"
#include "coloring/ui/GeneralUiManager.h"
#include "core/GameManager.h"
#include "core/audio/SoundsVibroManager.h"
#include "core/session/GameSessionData.h"
#include "core/session/Pathes.h"
#include "engine/base/Strings.h"
#include "engine/storage/PlayerFile.h"

namespace Tessarune::Coloring {

namespace {

// Throws when no copy could be made, because going on would let the next save overwrite the only
// one. When Init gets this exception from its own call, Data is already filled;
// GeneralColoringManager::Init empties it.
void SetAsideDamaged(PlayerFile& file) {
    file.SetAsideDamaged();
    if (file.isLeftAlone()) throw ProgressFileLeftAlone(fmt::format("No copy of {} can be made", file.path().string()));
}

}  // namespace

void ColoringFreeModeManager::Init() {
    Data.emplace(asset()->layers, LoadPrevData());
    // The text was readable, but the new record dropped its history. The file is copied aside
    // here, before any save can replace it.
    if (Data->droppedLoadedHistory()) {
        PlayerFile file(Pathes::GetPathToDataFreeMode());
        SetAsideDamaged(file);
    }

    // The order matters: the tools set up the palette that TakeInitialFill asks for the first
    // fill, and the events come last so that listeners find the mode complete.
    InitTools();
    InitMeshes();
    TakeInitialFill();
    onFreeModeInitialized();
    onStartColoringEvent();
}

void ColoringFreeModeManager::InitTools() {
    if (pipetteManager) {
        pipetteManager->Init(
            *this, [](bool isActive) { Log::Info("Set active pipette - {}", BoolText(isActive)); },
            Bind([this](const GradientColor& fill) { OnPipettedColorClick(fill); }));
    }
    if (selectorManager) selectorManager->Init(Bind([this](const GradientColor& fill) { OnSelectedColorClick(fill); }));
    if (uiManager) uiManager->Init(Bind([this](const GradientColor& fill) { OnPaletteButtonClick(fill); }));
}

void ColoringFreeModeManager::InitMeshes() {
    if (!meshesManager) return;
    meshesManager->Init(*asset(), Data->PreservationData);

    // A capture may come in the middle of a dissolve or a replay.
    if (!previewManager()) return;
    // Data is looked up at each capture, since Refresh replaces the record and the scene root can
    // empty it.
    previewManager()->onBeforeCapture.Add(*meshesManager, [this] {
        if (Data) meshesManager->BeginStill(Data->PreservationData);
    });
    previewManager()->onAfterCapture.Add(*meshesManager, &FreeModeFrontMeshesManager::EndStill);
}

// Tells three cases apart: a file left alone throws, a missing one gives nothing, and an
// unreadable one is copied aside and gives nothing. The first test must come before the one for
// missing text, or such a file could pass for a missing one and be saved over.
std::optional<FreeModePreservationData> ColoringFreeModeManager::LoadPrevData() {
    PlayerFile file(Pathes::GetPathToDataFreeMode());
    const std::optional<std::string> text = file.Read();
    if (file.isLeftAlone()) throw ProgressFileLeftAlone(fmt::format("{} is left alone", file.path().string()));
    if (!text) return std::nullopt;
    try {
        return ProgressFile::Read(*text);
    } catch (const std::exception& error) {
        // Cut short, or written by something else. The picture opens blank so that the player can colour it again,
        // and the file waits beside it, as one that does not fit the picture does.
        Log::Warning("The picture's progress cannot be read: {}", error.what());
    }
    SetAsideDamaged(file);
    return std::nullopt;
}

// While the pipette owns the touch nothing is filled, yet the undo button is still updated and
// onTapClick still raised.
void ColoringFreeModeManager::OnTap(Vec2 point, float tolerance) {
    if (!Data) return;
    if (!pipetteManager || !pipetteManager->OwnsTouch()) DoFloodFill(point, tolerance);
    UpdateUndoButton();
    onTapClick();
}

// The record decides whether the tap counts. When it refuses the layer, there is no splash, no
// mesh and no new pipette colour.
void ColoringFreeModeManager::DoFloodFill(Vec2 point, float tolerance) {
    if (!Data || !asset()) return;
    const int layerId = SvgUtils::GetUncoloredLayerAtPoint(asset()->layers, point, tolerance);
    if (!Data->DoFloodFillLayerId(layerId, point)) return;

    const GradientColor fill = Data->CurrentGradient;
    const float scaleFactor = touchCamera() ? touchCamera()->GetScaleFactor() : 1;
    if (splashes()) splashes()->Spawn({point, 0}, scaleFactor, fill.firstColor);
    // Reads the last action, so the record must have taken the fill first.
    if (meshesManager) meshesManager->ShowAction(Data->PreservationData.userActions.back());
    if (pipetteManager && pipetteManager->pipette) pipetteManager->pipette->AddColor(fill);
}

void ColoringFreeModeManager::DoUndo() {
    if (!Data || !Data->PreservationData.UndoReady()) return;
    PlayClickSound();
    Data->DoUndo();
    if (meshesManager) meshesManager->ShowAction(Data->PreservationData.userActions.back());
    UpdateUndoButton();
    onUndoClick();
}

// The wiping comes first because it takes the number of colours from the old record. The new
// record does not carry over the chosen fill, so TakeInitialFill has to follow it.
void ColoringFreeModeManager::Refresh() {
    if (!Data) return;
    ClearPreviousColoring();
    std::error_code error;
    // A file that does not exist sets no error, so a picture that was never saved refreshes
    // without a log line. A real failure is logged and the refresh goes on.
    std::filesystem::remove(Pathes::GetPathToDataFreeMode(), error);
    if (error) Log::Error("Cannot delete the picture's progress: {}", error.message());

    Data.emplace(asset()->layers);
    ForgetProgressInGallery();
    TakeInitialFill();
    onRefreshClick();
    if (meshesManager) meshesManager->Refresh();
    if (touchCamera()) touchCamera()->RefreshCamera();
}

void ColoringFreeModeManager::ForgetProgressInGallery() {
    // The progress file is gone, so the gallery must not go on showing the old percentage until the next save.
    if (!GameManager::Instance || !GameManager::Instance->itemsData) return;
    try {
        GameManager::Instance->itemsData->RefreshColoredItem(GameSessionData::CollectionId,
                                                             GameSessionData::Item->itemName);
    } catch (const FileError& error) {
        Log::Error("Cannot save the picture's progress in the gallery: {}", error.what());
    }
}

// Whitens the picture's own layers and leaves the record as it is. The list must match the layers
// in length: 40 entries in svgColors give 40 whites.
void ColoringFreeModeManager::ClearPreviousColoring() {
    if (!Data || !colorsModifier()) return;
    colorsModifier()->SetCustomColors(std::vector(Data->svgColors.size(), ColoringConsts::WhiteColor32));
}

// Only a failure to write the work itself is returned. One in the preview or palette page is
// logged and counts as success; if the preview fails, the palette page is not saved this time
// either.
std::optional<FileError> ColoringFreeModeManager::SaveCurrentProgress() {
    if (!Data) return std::nullopt;
    try {
        SaveCurrentData();
    } catch (const FileError& error) {
        Log::Error("Cannot save the picture: {}", error.what());
        return error;
    }
    // The work itself is safe by now: what follows only shows it in the menu and remembers the palette page.
    try {
        if (previewManager()) previewManager()->SavePreviewFreeMode();
        if (palette()) palette()->SavePaletteData();
    } catch (const FileError& error) {
        Log::Error("Cannot save the picture's preview or palette page: {}", error.what());
    }
    return std::nullopt;
}

void ColoringFreeModeManager::SaveCurrentData() {
    if (Data) Data->SaveCurrentData();
}

int ColoringFreeModeManager::GetCurrentProgress() const {
    return Data ? Data->GetProgress() : 0;
}

// A replay needs at least as many actions as taps: 5 taps with 5 or 7 actions can be shown, 5 taps
// with 3 cannot. With none of either it is allowed.
bool ColoringFreeModeManager::CanShowReproduction() const {
    Log::Info("Coloring Progress = {}", GetCurrentProgress());
    return Data && Data->PreservationData.userActions.size() >= Data->PreservationData.taps.size();
}

// The completion waits in a member so that StopReproduceColoring can take it over. Emptying the
// member before the call makes it run once at most and lets it start another replay. When no
// replay is possible, the completion runs at once, so callers need no separate path.
void ColoringFreeModeManager::ReproduceColoring(Action onComplete) {
    if (CanShowReproduction() && meshesManager) {
        _onReproduceComplete = std::move(onComplete);
        meshesManager->ReproduceColoring(Data->PreservationData, [this] {
            if (const Action action = std::exchange(_onReproduceComplete, {})) action();
        });
    } else if (onComplete) {
        onComplete();
    }
}

void ColoringFreeModeManager::StopReproduceColoring() {
    if (!Data || !meshesManager) return;
    // The completion moves out of the member here, so the callback given to the meshes finds
    // nothing to run if it still fires.
    meshesManager->CancelReproducing(Data->PreservationData, std::exchange(_onReproduceComplete, {}));
}

void ColoringFreeModeManager::SetModeState(bool state) {
    ColoringManager::SetModeState(state);
    if (!state) return;
    if (uiManager) uiManager->ShowUi();
    ClearPreviousColoring();
}

// The base call starts the finish screen and saves; this adds only the hiding of the mode's own
// controls.
void ColoringFreeModeManager::FinishLevel() {
    ColoringManager::FinishLevel();
    if (uiManager) uiManager->HideUi();
}

void ColoringFreeModeManager::OnWorkDoneButtonClick() {
    if (!Data) return;
    PlayClickSound();
    FinishLevel();
}

void ColoringFreeModeManager::OnBackToWorkButtonClick() {
    onBackToWorkClickEvent();
    // The finish has moved the camera and switched it off, so it is refreshed only if the finish
    // screen was really showing. Otherwise the player keeps the present zoom.
    const bool wasShowing = Manager->HideFinishScreen();
    if (uiManager) uiManager->ShowUi();
    if (Manager->uiManager) Manager->uiManager->ShowUi();
    if (wasShowing && touchCamera()) touchCamera()->RefreshCamera();
}

void ColoringFreeModeManager::ClearMeshes() {
    if (meshesManager) meshesManager->RemoveAllMeshes();
}

void ColoringFreeModeManager::ClearPalettes() {
    if (palette()) palette()->ClearPalette();
}

// Throws when Data is empty or the id is outside the colours, unlike the methods that quietly do
// nothing.
GradientColor ColoringFreeModeManager::FindGradientColorById(int layerId) const {
    return Data.value().PreservationData.colors.at(layerId);
}

FreeModePalette* ColoringFreeModeManager::palette() const {
    return uiManager ? uiManager->palette.get() : nullptr;
}

// A fill can come from the palette, the pipette or the wheel. Each handler clears the marks of the
// other two sources, so that only the source in use shows a choice.
void ColoringFreeModeManager::OnPaletteButtonClick(const GradientColor& fill) {
    ChooseFill(fill);
    UnselectPipettedColors();
    UnselectWheelColors();
}

void ColoringFreeModeManager::OnPipettedColorClick(const GradientColor& fill) {
    Log::Info("Do Pipette.");
    ChooseFill(fill);
    // One pick ends the pipette. The manager needs no test, since this callback is registered only
    // when it exists.
    pipetteManager->SetPipetteState(false);
    if (palette()) palette()->UnselectColors();
    UnselectWheelColors();
}

void ColoringFreeModeManager::OnSelectedColorClick(const GradientColor& fill) {
    Log::Info("Click on selected color");
    ChooseFill(fill);
    UnselectPipettedColors();
    if (palette()) palette()->UnselectColors();
}

void ColoringFreeModeManager::ChooseFill(const GradientColor& fill) {
    PlayClickSound();
    if (Data) Data->CurrentGradient = fill;
}

void ColoringFreeModeManager::UnselectPipettedColors() {
    if (pipetteManager && pipetteManager->pipette) pipetteManager->pipette->UnselectColors();
}

void ColoringFreeModeManager::UnselectWheelColors() {
    if (selectorManager && selectorManager->colorSelector) selectorManager->colorSelector->UnselectColors();
}

// Needs a filled Data; both callers have just created it. The returned fill goes into the record,
// so that it matches the one the palette starts with.
void ColoringFreeModeManager::TakeInitialFill() {
    if (uiManager) Data->CurrentGradient = uiManager->SetInitValue(0, Data->PreservationData);
}

// Callers must have tested Data already.
void ColoringFreeModeManager::UpdateUndoButton() {
    if (uiManager) uiManager->UpdateUndoRedo(Data->PreservationData);
}

}  // namespace Tessarune::Coloring
