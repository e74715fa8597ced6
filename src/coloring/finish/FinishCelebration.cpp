#include "coloring/finish/FinishCelebration.h"

#include "engine/base/Random.h"
#include "engine/tween/Motion.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"

namespace Tessarune::Coloring {
namespace {

constexpr Vec2 kShineEnd{884, -1005};
constexpr float kShineEndAlpha = 0.2f;
constexpr float kShineSeconds = 0.7f;
constexpr float kShineStopSeconds = 0.1f;
// Least and most seconds
constexpr Vec2 kPauseBeforeShine{1.5f, 2.5f};
constexpr Vec2 kPauseAfterShine{5, 9};

}  // namespace

void FinishCelebration::InitShine() {
    if (_shineTransform || !shine) return;
    _shineTransform = shine->rect();
    _initShinePosition = _shineTransform->anchoredPosition();
    _initShineColor = shine->color();
}

void FinishCelebration::DoShine() {
    InitShine();
    // After a very short replay the fade of StopShine is still running.
    KillTweens(*shine);
    _shineTransform->SetAnchoredPosition(_initShinePosition);
    shine->SetColor(_initShineColor);

    const auto randomPause = [](Vec2 range) { return GetRandom().Range(range.x, range.y); };
    _shineSequence = Sequence(*this);
    _shineSequence.Append(TweenAnchoredPosition(*_shineTransform, kShineEnd, kShineSeconds))
        .Join(TweenAlpha(*shine, kShineEndAlpha, kShineSeconds))
        .AppendInterval(randomPause(kPauseAfterShine))
        .PrependInterval(randomPause(kPauseBeforeShine))
        .OnComplete([this] { DoShine(); });
}

void FinishCelebration::StopShine() {
    // The first replay fades the shine out, and may do so before this object is first active: its look as built is
    // kept first.
    InitShine();
    _shineSequence.Kill();
    TweenAlpha(*shine, 0, kShineStopSeconds);
}

void FinishCelebration::DoConfetti() {
    for (const Handle<UiParticles>& burst : confetti) burst->Play();
}

Routine FinishCelebration::DoFireworks() {
    co_await NextFrame();
}

}  // namespace Tessarune::Coloring
