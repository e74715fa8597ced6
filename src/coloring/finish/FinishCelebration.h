#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Tessarune {
class UiImage;
class UiParticles;
}  // namespace Tessarune

namespace Tessarune::Coloring {

/// The finish screen's cheer: a shine that sweeps over the picture now and then, and a burst of confetti. It sits on
/// the finish screen's object and stops its shine when that object goes.
class FinishCelebration : public Component {
public:
    std::vector<Handle<UiParticles>> confetti;
    Handle<UiImage> shine;

    /// Sweeps the shine over the picture, again and again, with a pause between.
    void DoShine();
    /// Fades the shine out, and it sweeps no more until DoShine.
    void StopShine();
    void DoConfetti();
    virtual Routine DoFireworks();

    void OnCreated() override { InitShine(); }
    void OnDisabled() override { StopShine(); }

private:
    void InitShine();

    Sequence _shineSequence;
    Handle<UiRect> _shineTransform;
    Vec2 _initShinePosition{0, 0};
    Color _initShineColor = kWhite;
};

}  // namespace Tessarune::Coloring
