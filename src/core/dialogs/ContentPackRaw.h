#pragma once

#include "engine/scene/SceneObject.h"

namespace Tessarune::Dialogs {

/// A row of two reward icons that puts the one at stake first.
class ContentPackRaw : public Component {
public:
    Handle<SceneObject> hintsTransform;
    Handle<SceneObject> brushesTransform;

    void SortedIcons(int dialogState) { (dialogState == 0 ? hintsTransform : brushesTransform)->SetAsFirstSibling(); }
};

}  // namespace Tessarune::Dialogs
