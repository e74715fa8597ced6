#pragma once

union SDL_Event;

namespace Tessarune {

/// A tool's own controls along the window's left edge, drawn by another toolkit into the same GL context. The game
/// hears none of the input that is meant for them.
class SidePanel {
public:
    virtual ~SidePanel() = default;

    /// Every event of the window.
    virtual void HandleEvent(const SDL_Event& event) = 0;
    /// While true, typing is the panel's.
    virtual bool WantsKeys() const = 0;
    /// While true, the mouse is the panel's wherever it points.
    virtual bool HasPopup() const = 0;

    /// Once a frame, after the game's. Says whether the panel now looks different.
    virtual bool Update() = 0;
    /// Over the game, into the window's framebuffer.
    virtual void Draw() = 0;
};

}  // namespace Tessarune
