#pragma once

union SDL_Event;
struct SDL_Window;

namespace Tessarune {

/// Notices when the X server destroys the game's window from outside, as `xdotool windowclose` does. Xlib would
/// otherwise end the program at the next request that names the window, before the game had paused and saved; or,
/// with nothing drawn and no pointer over it, the game would run on with no window at all. With this, the loss reads
/// as a close, and the next request's error is ignored. One window at a time; nothing happens away from X11.
class WindowLossWatch {
public:
    explicit WindowLossWatch(SDL_Window* window);
    ~WindowLossWatch();
    WindowLossWatch(const WindowLossWatch&) = delete;
    WindowLossWatch& operator=(const WindowLossWatch&) = delete;

    /// Give it every SDL_SYSWMEVENT.
    void Handle(const SDL_Event& event) const;
    bool IsWindowLost() const;
    /// Waits for the X server's answers to every request made so far, so that an error about the lost window reaches
    /// this watch's handler. Call it after the window is destroyed and before the video stops: stopping puts back
    /// the handler that was there before SDL, and an error that came in after that would end the program.
    void AwaitErrors() const;
};

}  // namespace Tessarune
