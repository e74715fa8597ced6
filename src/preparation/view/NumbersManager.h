#pragma once

#include "engine/render/WorldLabel.h"
#include "engine/scene/SceneObject.h"
#include "preparation/model/ByNumbersData.h"
#include "preparation/model/NumbersData.h"

namespace Tessarune::Preparation {

/// The number in every region that is still to be coloured. The labels are children of its object.
class NumbersManager : public Component {
public:
    ObjectTemplate<WorldLabel> labelTemplate;

    /// Without numbers every slot stays empty.
    void Init(const NumbersData* nData, const ByNumbersData& byNumbersData);

    /// Shows the labels that are at least this wide, in world units.
    void UpdateNumbersVisible(float criteria);
    void HighlightNumbers(std::span<const int> layerIds);
    void RemovePreviousHighlight();

    void RemoveNumber(int id);
    void RemoveAllNumbers();

    /// The origin when the layer has no label.
    Vec3 GetNumberPosition(int id) const;
    /// By layer; empty where a layer has no label.
    const std::vector<Handle<WorldLabel>>& GetNumbers() const { return _tmpNumbers; }

private:
    WorldLabel* LabelOf(int id) const;

    std::vector<Handle<WorldLabel>> _tmpNumbers;
};

}  // namespace Tessarune::Preparation
