#pragma once

#include "engine/base/Clock.h"
#include "engine/ui/Label.h"

namespace Tessarune {

/// Makes the label on its object count one, two and three dots, over and over.
class LoadingDots : public Component {
public:
    float delaySec = 0.4f;

    void OnEnabled() override { Show(1); }
    void OnUpdate() override {
        _countdown -= DeltaTime();
        if (_countdown <= 0) Show(_dots % kMostDots + 1);
    }

private:
    static constexpr std::size_t kMostDots = 3;

    void Show(std::size_t dots) {
        _dots = dots;
        _countdown = delaySec;
        object().Get<Label>()->SetText(std::string(dots, '.'));
    }

    std::size_t _dots = 0;
    float _countdown = 0;
};

}  // namespace Tessarune
