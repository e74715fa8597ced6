#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune {

/// Lets buttons switch its object on and off.
class HiddingScreen : public Component {
public:
    void Show() { object().SetActive(true); }
    void Hide() { object().SetActive(false); }
};

}  // namespace Tessarune
