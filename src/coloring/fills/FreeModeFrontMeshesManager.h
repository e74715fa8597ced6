#pragma once

#include "coloring/fills/FrontMeshesManager.h"
#include "coloring/model/FreeModePreservationData.h"

namespace Tessarune::Coloring {

/// Shows the free mode's record on the meshes: fills that spread, undos that shrink back, and the replay. At most one
/// dissolve runs on a layer, and once all have ended the meshes equal the record.
class FreeModeFrontMeshesManager : public FrontMeshesManager {
public:
    /// Asks for a duration that depends on where the tap is in its region.
    static constexpr float kDefaultDuration = -1;

    float reproduceLayerDuration = 0.3f;

    /// Builds the meshes and shows the record.
    void Init(const VectorPicture& asset, const FreeModePreservationData& record);
    void RemoveAllMeshes() override;

    /// Sets up both meshes for a fill or an undo and starts its dissolve.
    void ShowAction(const UserAction& action, float duration = kDefaultDuration);
    /// Forward, the front mesh grows from the point; in reverse it shrinks away and then takes the fill.
    virtual void AnimateDissolve(const FrontMeshStruct& back, int layerId, Vec2 point, const GradientColor& fill,
                                 bool isReverse, float duration);

    /// Shows the record at once.
    void SetTapPositionAndGradientColor(const FreeModePreservationData& record, const Action& onComplete);
    /// Makes every layer white at once.
    void Refresh();

    /// Replays the script from white. Its steps start at most 0.2 s apart and all within 6 s, however many there are;
    /// each lasts `reproduceLayerDuration`, or less when the next step on its layer is due sooner.
    void ReproduceColoring(const FreeModePreservationData& record, Action onComplete);
    void CancelReproducing(const FreeModePreservationData& record, const Action& onComplete);
    /// Shows one step of the replay after `delay`, over `duration`.
    Routine ReproductionFillLayer(UserAction action, float delay, float duration, Action onComplete);

    /// Between these two the meshes are drawn as the record says, while dissolves and the replay stay as they are.
    void BeginStill(const FreeModePreservationData& record);
    void EndStill();

private:
    Routine Reproduce_Co(FreeModePreservationData record, Action onComplete);
    void StopReplaySteps();
    void ShowSettled(Material& material, const FrontMeshStruct& front, const FreeModeTap* tap) const;
};

}  // namespace Tessarune::Coloring
