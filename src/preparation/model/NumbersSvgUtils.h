#pragma once

#include "coloring/picture/SvgUtils.h"
#include "preparation/model/ByNumbersData.h"

/// The geometry helpers that need the by-numbers model, which the game does not link.
namespace Tessarune::Coloring::SvgUtils {

/// Among the layers that the current colour has left.
int GetUncoloredLayerAtPoint(Layers layers, const Preparation::ByNumbersData& data, Vec2 point, float tolerance);

/// White for the layers that the record does not mark, and for all when there is none.
std::vector<Color32> GetColors32(Layers layers, const Preparation::ByNumbersPreservationData* record);

/// Gives each colourable layer its own stored label while that lies in it; a layer whose own does not lies in it takes
/// the largest other label that does, since a redrawn picture numbers its layers anew; the rest get an empty one. The
/// palette info is dropped.
void SortNumbers(const VectorPicture& asset, Preparation::NumbersData& numbers);

/// Places the labels that are empty, and says whether there were any. Warns of those too small to read.
bool FindSmallAreas(const VectorPicture& asset, Preparation::NumbersData& numbers,
                    const Preparation::ByNumbersData& data);

}  // namespace Tessarune::Coloring::SvgUtils
