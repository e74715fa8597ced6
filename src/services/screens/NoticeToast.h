#pragma once

#include "engine/text/TextLayout.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Presenters.h"

namespace Tessarune {

class Canvas;
class Label;
class UiImage;

/// Marks where a screen would have the notice stand, over something that nobody reads, in place of low on the screen.
class NoticePlace : public Component {};

/// Says for a moment what became of something that the player did: a save, a share, or a publication whose dialog
/// had closed (FinishShares::Tell decides). It lives on the root object, above every scene: in the active NoticePlace,
/// or else low on the screen, above the system bar and the banner, where the menu and the profile show only pictures. A
/// message replaces the one that shows.
class NoticeToast : public Platform::SharePresenter {
public:
    Handle<Canvas> canvas;
    /// The two places of the pill: low on the screen, and over a NoticePlace.
    Handle<SceneObject> lowRoom;
    Handle<SceneObject> placedRoom;
    /// Inactive until a message is shown. It holds the group, the icon and the lines.
    Handle<CanvasGroup> pill;
    Handle<UiImage> icon;
    Handle<Label> text;
    /// A second, smaller line; hidden when a message has none.
    Handle<Label> detail;

    /// Canvas units of the pill's width that are not the second line's: its padding and the icon. With the line's
    /// face and size they tell how much of a long path fits.
    float detailIndent = 0;
    FontFace detailFace = FontFace::Regular;
    float detailTextSize = 40;

    void ShowShared(bool linkCopied, const std::optional<Platform::SharedCopy>& copy) override;
    /// The icon is one of the icon font's names. A message that comes while the cover or an advert hides the screen
    /// waits until the cover has faded out altogether; every message is then fully shown for at least two seconds.
    void Show(std::string iconName, std::string message, std::string detailText = {});

private:
    Routine ShowWhenSeen(std::string iconName, std::string message, std::string detailText);
    void ShowNow(std::string iconName, std::string message, std::string detailText);
    void MoveToPlace();

    RoutineHandle _waiting;
};

}  // namespace Tessarune
