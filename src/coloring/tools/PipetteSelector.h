#pragma once

#include "coloring/model/GradientColor.h"
#include "engine/image/Image.h"
#include "engine/scene/Component.h"

namespace Tessarune {
class UiImage;
struct Pointer;
}  // namespace Tessarune

namespace Tessarune::Coloring {

class PipetteManager;

/// Picks a colour from a copy of the screen: its object follows the finger with a loupe, and the release picks.
/// The object is active, and the copy kept, only while the pipette is on.
class PipetteSelector : public Component {
public:
    Handle<PipetteManager> pipetteManager;
    /// The loupe. Its material shows the colour through "_ColorFrom" and "_ColorTo".
    Handle<UiImage> selectorImage;
    /// Pixels above the finger.
    float offsetTap = 50;

    /// Raised with true once the screen is copied, so whatever it shows is not in the copy.
    Event<bool> onPickingChanged;

    void SetActiveState(bool state);

    void OnUpdate() override;

private:
    Routine CopyScreen();
    void TakeScreenshot();
    void ResetColor() { ShowColor(kWhite); }
    void ResetPosition();
    void Finish(const Pointer& release);
    void MoveSelector(Vec2 point);
    void SetPixelColorByTapPosition(Vec2 point);
    void ShowColor(Color32 color);

    Image _screenshotTex;
    /// The count of changes to the world when the copy was taken.
    std::uint64_t _copiedWorld = 0;
    GradientColor _curPipetteColor;
    /// False for the press that switched the pipette on.
    bool _isFollowingPress = false;
};

}  // namespace Tessarune::Coloring
