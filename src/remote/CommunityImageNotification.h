#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"

namespace Tessarune::Common {

/// The short message with which a community dialog answers a publication or a vote. One shows at a time: a request
/// that comes meanwhile is ignored.
class CommunityImageNotification : public Component {
public:
    Handle<SceneObject> iconPublishSuccess;
    Handle<SceneObject> iconPublishFailed;
    Handle<SceneObject> iconLike;
    Handle<Label> infoText;
    Handle<CanvasGroup> canvasGroup;
    Color colotTextSuccess;
    Color colotTextFailed;

    bool isShowing() const { return _isShowing; }

    void ShowPublishNotif(bool isSuccess);
    void ShowRateNotif(bool isLike);
    void ShowAlreadyRate();
    void ShowCantLikeYourArt();
    /// Publishing and voting are off this run, since the player's id cannot be read.
    void ShowCommunityUnavailable();
    /// The picture is not coloured enough to be published.
    void ShowNoPublish();

    void HideAllIcons();
    void StopShow();

private:
    void Show(const Handle<SceneObject>& icon, Color color, std::string_view term, float holdSeconds);

    bool _isShowing = false;
};

}  // namespace Tessarune::Common
