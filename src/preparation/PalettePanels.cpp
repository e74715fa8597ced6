/*
 * Turns what an author types into the two palette panels into a new colour order or a changed
 * number colour. Both click handlers save the labels, check the typed number against the current
 * palette, and hand an edit to the manager's ChangeColorsInfo, which writes the palette file and
 * rebuilds the view.
 */
#include "preparation/PalettePanels.h"

#include "engine/base/Strings.h"
#include "preparation/PreprocessingManager.h"

namespace Tessarune::Preparation {
namespace {

/// Warns, and gives nothing, when the field names no colour of the palette.
std::optional<int> ColorIdIn(const TextField& field, const PreprocessingManager& manager) {
    const int count = manager.Data->GetUniqueColorsCount();
    const std::optional<int> number = ParseInt(field.text());
    // Typed numbers count from 1 and ids from 0: in a palette of five, "3" gives 2, while "0" and
    // "6" are refused.
    if (number && *number >= 1 && *number <= count) return *number - 1;
    Log::Warning("\"{}\" is not a color number from 1 to {}", field.text(), count);
    return std::nullopt;
}

}  // namespace

void NumbersSwapManager::Init(PreprocessingManager& manager) {
    _preprocessingManager = manager;
}

void NumbersSwapManager::OnSwapButtonClick() {
    // The swap ends in a refresh that reads the labels back from their file, so unsaved label
    // moves would be lost.
    _preprocessingManager->SaveNumbers();
    const std::optional<int> fromId = ColorIdIn(*from, *_preprocessingManager);
    const std::optional<int> toId = ColorIdIn(*to, *_preprocessingManager);
    if (fromId && toId) SwapLayers(*fromId, *toId);
}

void NumbersSwapManager::SwapLayers(int fromInt, int toInt) {
    _preprocessingManager->ChangeColorsInfo([=](std::vector<ColorInfo>& colors) {
        const ColorInfo moved = colors.at(fromInt);
        colors.erase(colors.begin() + fromInt);
        // The target counts places after the removal: moving 1 to 3 in A B C D E leaves A C D E,
        // then gives A C D B E.
        colors.insert(colors.begin() + std::clamp(toInt, 0, static_cast<int>(colors.size())), moved);
    });
    Log::Info("from {} to {}", fromInt, toInt);
}

void ChangePaletteColorManager::Init(PreprocessingManager& manager) {
    _preprocessingManager = manager;
}

void ChangePaletteColorManager::OnChangeColorButtonClick() {
    _preprocessingManager->SaveNumbers();
    const std::optional<int> id = ColorIdIn(*idTmp, *_preprocessingManager);
    if (!id) return;
    _preprocessingManager->ChangeColorsInfo([&](std::vector<ColorInfo>& colors) { colors.at(*id).NegateBlackState(); });
}

}  // namespace Tessarune::Preparation
