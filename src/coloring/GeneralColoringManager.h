#pragma once

#include <string>

#include "coloring/palettes/FreeModePalette.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/picture/VectorPicture.h"
#include "engine/scene/Component.h"

namespace Tessarune {
class VectorRenderer;
}

namespace Tessarune::Coloring {

class BackButton;
class ColoringFreeModeManager;
class ColoringManager;
class ColoringSurroundManager;
class CustomTouchCamera;
class FinishScreenManager;
class GeneralUiManager;
class PreviewManager;
class SplashesPool;
class SVGLayersColorsModifier;

/// The root of the colouring scene. It loads the picture that was handed over, starts the scene's parts in order,
/// routes taps to the colouring mode, saves on a pause, and runs the finish sequence. Any reference may be empty.
class GeneralColoringManager : public Component {
public:
    static inline Handle<GeneralColoringManager> Instance;

    /// The picture to open when the scene starts without a hand-over.
    int testCollectionId = 0;
    std::string testAssetName = "1_color";

    Handle<ColoringFreeModeManager> coloringFreeMode;
    Handle<CustomTouchCamera> touchCamera;
    Handle<PreviewManager> previewManager;
    Handle<ColoringSurroundManager> surroundManager;
    Handle<SplashesPool> splashes;
    Handle<FinishScreenManager> finishScreenManager;
    Handle<GeneralUiManager> uiManager;
    /// Asks, when the window is closed, before work that could not be saved is lost.
    Handle<BackButton> backButton;

    /// The picture's canvas, in world units.
    Vec2 imageSize{0, 0};
    bool wasPictureLoaded = false;
    bool isReproduceColoring = false;

    VectorRenderer* svgRenderer() const { return _svgRenderer.get(); }
    SVGLayersColorsModifier* ColorsModifier() const { return _colorsModifier.get(); }
    /// Null until the picture has loaded.
    const VectorPicture* asset() const;
    FreeModePalette::ToolType CurrentTool() const;

    void OnTap(Vec2 point, float tolerance);
    /// Why the work could not be written, or nothing when it was.
    std::optional<FileError> SaveCurrentData();
    void SetCurrentManager(ColoringManager& manager);

    void FinishLevel();
    /// The finish screen's play button.
    void ReproduceColoring();
    Routine ReproduceColoringAndDoAction(Action onComplete);
    void StopReproduceColoring();
    /// Says whether it was showing.
    bool HideFinishScreen();

    Routine LoadPicture_Co(std::function<void(float)> onUpdate, Action onSuccess, Action onFailed);
    void BackToMenuIfInitError();
    void ClearPreviousColoring();
    void ClearPrevData();
    void PlayClick();

    void OnCreated() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;
    void OnDestroyed() override;

private:
    Routine Start_Co();
    Routine StartColoring_Co();
    void SubscribeControls();
    void Init();
    void InitParts();
    bool ArePalettesReady() const;
    void GlideIntoFrame();
    void StartReplay(Action onComplete);

    Handle<ColoringManager> _currentManager;
    AssetHandle<PicturePtr> _pictureHandle;
    RoutineHandle _waitForReplay;
    /// What the finish sequence does after its replay; empty once that replay has begun.
    Action _afterPendingReplay;
    Handle<VectorRenderer> _svgRenderer;
    Handle<SVGLayersColorsModifier> _colorsModifier;
};

}  // namespace Tessarune::Coloring
