#pragma once

#include "core/audio/SoundsVibroManager.h"
#include "engine/scene/SceneObject.h"

namespace Tessarune::Menu {

/// A panel that its close button hides.
class GalleryManager : public Component {
public:
    void CloseGallery() {
        PlayClickSound();
        object().SetActive(false);
    }
};

}  // namespace Tessarune::Menu
