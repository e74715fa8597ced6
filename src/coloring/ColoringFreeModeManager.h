#pragma once

#include "coloring/ColoringManager.h"
#include "coloring/model/FreeModeData.h"

namespace Tessarune::Coloring {

class ColorSelectorManager;
class FreeModeFrontMeshesManager;
class FreeModePalette;
class FreeModeUiManager;
class PipetteManager;

/// The picture's progress file is left alone (PlayerFile), so the picture is not opened: its next save would write
/// over it.
struct ProgressFileLeftAlone : FileError {
    using FileError::FileError;
};

/// The game's colouring mode: a tap fills the region under the finger with the current fill. It ties the record to
/// the fill meshes, the palette and the tools, and lives as long as the scene.
class ColoringFreeModeManager : public ColoringManager {
public:
    Handle<FreeModeUiManager> uiManager;
    Handle<FreeModeFrontMeshesManager> meshesManager;
    Handle<PipetteManager> pipetteManager;
    Handle<ColorSelectorManager> selectorManager;

    /// Empty until Init.
    std::optional<FreeModeData> Data;

    Event<> onBackToWorkClickEvent;
    Event<> onStartColoringEvent;
    Event<> onFreeModeInitialized;
    Event<> onTapClick;
    /// Never raised: redo is not offered.
    Event<> onRedoClick;
    Event<> onUndoClick;
    Event<> onRefreshClick;

    /// Once the picture is on the renderer. Throws ProgressFileLeftAlone.
    void Init();

    void OnTap(Vec2 point, float tolerance) override;
    void Refresh() override;
    void ClearPreviousColoring() override;
    /// Saves nothing before Init. A failure is logged, and the work stays in memory for the next save.
    std::optional<FileError> SaveCurrentProgress() override;
    int GetCurrentProgress() const override;
    void ReproduceColoring(Action onComplete) override;
    void StopReproduceColoring() override;
    void SetModeState(bool state) override;
    void FinishLevel() override;

    /// Nothing when the picture has no progress file, or one whose text is no record; that one is copied aside.
    /// Throws ProgressFileLeftAlone.
    virtual std::optional<FreeModePreservationData> LoadPrevData();
    virtual void DoFloodFill(Vec2 point, float tolerance);

    void DoUndo();
    void DoRedo() {}
    bool CanShowReproduction() const;

    void OnWorkDoneButtonClick();
    void OnBackToWorkButtonClick();

    /// Null when the scene has none.
    FreeModePalette* palette() const;

    void ClearMeshes();
    void ClearPalettes();
    /// The progress file and the progress alone, without preview or palette choice.
    void SaveCurrentData();
    GradientColor FindGradientColorById(int layerId) const;

private:
    void InitTools();
    void InitMeshes();
    void OnPaletteButtonClick(const GradientColor& fill);
    void OnPipettedColorClick(const GradientColor& fill);
    void OnSelectedColorClick(const GradientColor& fill);
    void ChooseFill(const GradientColor& fill);
    void UnselectPipettedColors();
    void UnselectWheelColors();
    void TakeInitialFill();
    void ForgetProgressInGallery();
    void UpdateUndoButton();

    Action _onReproduceComplete;
};

}  // namespace Tessarune::Coloring
