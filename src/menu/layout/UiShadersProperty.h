#pragma once

#include "engine/ui/UiImage.h"

namespace Tessarune::Menu {

/// Lets an animation drive the dissolve of the image on its object through a plain number. Images that share the
/// material all change.
class UiShadersProperty : public Component {
public:
    float myCustomFloat = 0;

    void OnCreated() override {
        _material = object().Get<UiImage>()->material();
        _actualValue = _material->GetFloat(_dissolveAmount);
    }

    void OnLateUpdate() override {
        if (myCustomFloat == _actualValue) return;
        _actualValue = myCustomFloat;
        _material->SetFloat(_dissolveAmount, _actualValue);
    }

private:
    PropertyId _dissolveAmount = ShaderProperty("_DissolveAmount");
    MaterialPtr _material;
    float _actualValue = 0;
};

}  // namespace Tessarune::Menu
