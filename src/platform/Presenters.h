#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/storage/Files.h"
#include "platform/AdNetwork.h"

// A desktop has no system screens for consent, ads or sharing, so the game draws them. A scene offers a presenter by
// keeping it on an active object; the services look for one in the stage, and report a failure where there is none.

namespace Tessarune::Platform {

class ConsentPresenter : public Component {
public:
    /// Given whether the player agreed, or nothing when the form was closed unanswered.
    using Callback = std::function<void(std::optional<bool> agreed)>;

    virtual void ShowForm(Callback onClosed) = 0;
};

class AdPresenter : public Component {
public:
    virtual float BannerHeightInPixels() const = 0;
    /// From the bottom of the screen to the banner's top; 0 while none shows.
    virtual float CoveredHeightInPixels() const = 0;
    virtual void SetBannerShown(bool shown) = 0;
    virtual void ShowCard(FullScreenAdKind kind, FullScreenAdEvents events) = 0;
};

/// What became of the file of a share: a copy of the player's own, whose folder opened or did not, or none.
struct SharedCopy {
    /// Empty when no copy could be made.
    Path file;
    bool isFolderOpen = false;
};

class SharePresenter : public Component {
public:
    /// Says what became of a share: whether its link went to the clipboard, and of its file, if it had one.
    virtual void ShowShared(bool linkCopied, const std::optional<SharedCopy>& copy) = 0;
};

}  // namespace Tessarune::Platform
