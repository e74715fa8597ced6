#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Tessarune::Dialogs {

/// The row of stars of the rate dialog. Its object carries a CanvasGroup, which fades the whole stage.
class StarsStage : public Component {
public:
    /// Each child is an empty star, whose first child is the filled one.
    Handle<SceneObject> starsPanel;
    Color32 dimColor{225, 214, 253, 255};
    Color32 brightColor{162, 86, 255, 255};

    /// Tints the stars from dim to bright.
    virtual void SetStars();
    /// Shows them all empty.
    virtual void ShowStars();
    /// Fills the stars one by one, up to and including that index.
    virtual Routine FillStarsAndDoAction(int starsCount, Action action);
    void HideStars();

    void OnCreated() override { SetStars(); }

private:
    CanvasGroup& canvasGroup();
    Graphic& EmptyStar(int index) const { return *starsPanel->Child(index).Get<Graphic>(); }
    Graphic& FilledStar(int index) const { return *starsPanel->Child(index).Child(0).Get<Graphic>(); }

    Handle<CanvasGroup> _canvasGroup;
};

}  // namespace Tessarune::Dialogs
