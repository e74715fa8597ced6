#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Tessarune::Coloring {

/// The finish screen's toast: it says how a save to the gallery went, and fades out by itself.
class FinishImageNotification : public Component {
public:
    Handle<SceneObject> iconSuccess;
    Handle<SceneObject> iconFailed;
    Handle<SceneObject> iconPublishSuccess;
    Handle<SceneObject> iconPublishFailed;
    Handle<Label> text;
    Handle<CanvasGroup> canvasGroup;
    Color colorTextSuccess = kBlack;
    Color colorTextFailed = kBlack;

    /// Always shown, whatever is showing.
    void ShowSaveNotif(bool isSuccess);

    // These two are ignored while one of them is showing.
    void ShowPublishNotif(bool isSuccess);
    void ShowNoPublish();

    void StopShow();

private:
    void SetText(std::string_view term, bool isSuccess);
    void ShowAlone(const SceneObject* icon, std::string_view term, bool isSuccess, float holdSeconds);

    bool _isShowing = false;
};

}  // namespace Tessarune::Coloring
