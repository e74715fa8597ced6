#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Tessarune::Menu {

class ProfileManager;

/// The menu's way into the profile, showing the likes of all the player's publications. Once in each visit it asks the
/// server for them. New ones slide out as "+N", and the next tap counts them in instead of opening the profile.
class ProfileButton : public Component {
public:
    static constexpr float kLabelHeight = 80;

    bool disableButton = false;
    /// The seconds that a long count-up takes.
    int lerpTime = 2;
    Handle<Button> button;
    Handle<ProfileManager> profileManager;
    /// Both labels are as wide as their texts.
    Handle<Label> userLikesText;
    Handle<Label> addedLikesText;
    Handle<UiRect> addedLikesLabel;
    /// Lights up during a count-up.
    Handle<Graphic> iconBright;

    /// "999", "1.3k", "2.5M".
    static std::string CutBackNumbers(int number);

    void OnButtonClick();
    void ShowLabel(bool state);
    void UpdateButtonSize();
    void BrightIcon(bool state);

    void OnCreated() override;
    void OnStart() override { StartRoutine(GatherLikes()); }

private:
    Routine GatherLikes();
    Routine AddLikesOf(std::string pictureId);
    Routine AddLikesCo();

    Handle<UiRect> buttonRect;
    int serverLikes = 0;
    int userLikes = 0;
    bool isLabelShow = false;
    bool _isWaitingForReply = false;
};

}  // namespace Tessarune::Menu
