#pragma once

#include "engine/picture/VectorPicture.h"
#include "engine/scene/Component.h"
#include "engine/storage/Files.h"

namespace Tessarune {
class VectorRenderer;
}

namespace Tessarune::Coloring {

class ColoringSurroundManager;
class CustomTouchCamera;
class GeneralColoringManager;
class PreviewManager;
class SplashesPool;
class SVGLayersColorsModifier;

/// A way of colouring a picture. The scene's root routes taps, saves and replays to the current one.
class ColoringManager : public Component {
public:
    Handle<GeneralColoringManager> Manager;

    void SetManager(GeneralColoringManager& manager);

    /// The point and the tolerance are in world units.
    virtual void OnTap(Vec2 point, float tolerance) = 0;
    /// Starts the picture again.
    virtual void Refresh() = 0;
    virtual void ClearPreviousColoring() = 0;
    /// Why the work could not be written, or nothing when it was; after a failure it stays in memory.
    virtual std::optional<FileError> SaveCurrentProgress() = 0;
    /// From 0 to 100.
    virtual int GetCurrentProgress() const = 0;
    virtual void ReproduceColoring(Action onComplete) = 0;
    virtual void StopReproduceColoring() = 0;
    /// True makes this the current mode.
    virtual void SetModeState(bool state);
    virtual void FinishLevel();

protected:
    // The scene's parts; each is null when the scene lacks it.
    const VectorPicture* asset() const;
    VectorRenderer* svgRenderer() const;
    SplashesPool* splashes() const;
    CustomTouchCamera* touchCamera() const;
    SVGLayersColorsModifier* colorsModifier() const;
    PreviewManager* previewManager() const;
    ColoringSurroundManager* surroundManager() const;
};

}  // namespace Tessarune::Coloring
