#pragma once

#include "engine/ui/TextField.h"

/// The two panels that change the palette. Their fields take colour numbers as the strip shows them, from 1.
namespace Tessarune::Preparation {

class PreprocessingManager;

/// Moves a colour to another place; those in between shift by one.
class NumbersSwapManager : public Component {
public:
    Handle<TextField> from;
    Handle<TextField> to;

    void Init(PreprocessingManager& manager);
    void OnSwapButtonClick();
    /// Places count from 0.
    void SwapLayers(int fromInt, int toInt);

private:
    Handle<PreprocessingManager> _preprocessingManager;
};

/// Switches a colour's number on the strip between white and dark.
class ChangePaletteColorManager : public Component {
public:
    Handle<TextField> idTmp;

    void Init(PreprocessingManager& manager);
    void OnChangeColorButtonClick();

private:
    Handle<PreprocessingManager> _preprocessingManager;
};

}  // namespace Tessarune::Preparation
