#pragma once

#include "coloring/fills/FrontMeshesManager.h"
#include "preparation/model/ByNumbersPreservationData.h"

namespace Tessarune::Preparation {

/// The covers over the regions that are still to be coloured. They highlight the selected colour's regions, and
/// dissolve when a region is coloured or replayed. Their properties are in CoverShader.h.
class ByNumbersFrontMeshesManager : public Coloring::FrontMeshesManager {
public:
    float patterScale = 1;

    /// Builds the covers, and hides those that the record, if any, has as coloured.
    void Init(const VectorPicture& asset, const ByNumbersPreservationData* loadedData);
    void RemoveAllMeshes() override;
    void DisableFrontMesh(int layerId);

    /// Does nothing when this very list is the one that is highlighted.
    void HighlightLayers(const std::vector<int>& layersIds);
    void HighlightLayersRandom(const std::vector<int>& layersIds);
    void HighlightLayersAsGray(const std::vector<int>& layersIds);
    void RemoveCurrentHighlight();

    /// However it ends, the cover is then hidden and has the finish colour.
    void AnimateDissolve(int layerId, Vec2 tapPosition, Color finishColor, bool isReverse);
    /// Dissolves the coloured layers' covers in the order in which they were tapped.
    void ReproduceColoring(const ByNumbersPreservationData& data, Action onComplete);
    void StopReproduceColoring(const ByNumbersPreservationData& data, const Action& onComplete);

    /// Gives every cover the shared material's pattern alpha.
    void RefreshAlpha();

private:
    void BeginHighlight(const std::vector<int>& layersIds);
    void HighlightIn(int layerId, Color tint);
    /// Shows the cover, plain white, and returns the uv of its tap.
    Vec2 ShowForReplay(int layerId, const ByNumbersPreservationData& data, float dissolveAmount);

    std::vector<int> _currentHighlightIds;
    /// Which list those came from. Only ever compared, so the list may go away.
    const void* _currentHighlightList = nullptr;
};

}  // namespace Tessarune::Preparation
