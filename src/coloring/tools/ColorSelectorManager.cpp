/*
 * Takes the wheel's current colour, wraps it as a fill and puts it on the My colors page with
 * Init's callback.
 */
#include "coloring/tools/ColorSelectorManager.h"

#include "coloring/tools/ColorCircleManager.h"
#include "coloring/tools/PipetteTool.h"

namespace Tessarune::Coloring {

void ColorSelectorManager::OnAddColorButtonClick() {
    colorSelector->AddColorAndSwitchToMyColorsPalette(GradientColor(circleManager->FinalColor()),
                                                      _onSelectedColorClick);
}

}  // namespace Tessarune::Coloring
