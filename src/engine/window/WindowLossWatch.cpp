/*
 * Learns of the window's loss by two routes: an Xlib error handler that sees failed requests
 * naming the window, and DestroyNotify events passed to Handle. Both end in NoteLoss, which sets
 * the one flag that IsWindowLost reads. The state is file-wide because Xlib calls a plain function
 * that carries no object.
 */
#include "engine/window/WindowLossWatch.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>

#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"

namespace Tessarune {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);
using Sync = int (*)(Display*, int);

std::atomic<unsigned long> watchedWindow = 0;
std::atomic<bool> isLost = false;
ErrorHandler previousHandler = nullptr;
Display* watchedDisplay = nullptr;
Sync sync = nullptr;

void NoteLoss(std::string_view how) {
    // Both routes may report the same loss; the exchange lets only the first one log it.
    if (!isLost.exchange(true))
        Log::Info("The window was destroyed from outside ({}); the game ends as if closed", how);
}

// Called by Xlib, on the thread that made the request.
int OnError(Display* display, XErrorEvent* error) {
    // The error must both name the window and carry one of these codes. Everything else goes on to
    // the handler that was installed before.
    const bool namesLostWindow =
        error->resourceid == watchedWindow &&
        (error->error_code == BadWindow || error->error_code == BadDrawable || error->error_code == BadMatch);
    if (namesLostWindow) {
        NoteLoss("a request named it");
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

const SharedLibrary* X11() {
    try {
        // Loaded once and kept, so the functions found in it stay valid. A failed load gives null
        // and is tried again at the next call.
        static const SharedLibrary x11("libX11.so.6");
        return &x11;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace

WindowLossWatch::WindowLossWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the layout of the struct, so it must be filled in before the
    // query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    const SharedLibrary* x11 = X11();
    const auto setErrorHandler = x11 ? x11->TryFind<SetErrorHandler>("XSetErrorHandler") : nullptr;
    if (!setErrorHandler) return;
    sync = x11->TryFind<Sync>("XSync");
    watchedDisplay = info.info.x11.display;
    // Set before the handler goes in, so that its first error is already compared with the right
    // window.
    watchedWindow = info.info.x11.window;
    isLost = false;
    previousHandler = setErrorHandler(OnError);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

WindowLossWatch::~WindowLossWatch() {
    // The handler stays: the window's last requests come after this, as the window goes.
    SDL_EventState(SDL_SYSWMEVENT, SDL_IGNORE);
}

void WindowLossWatch::Handle(const SDL_Event& event) const {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == DestroyNotify && x.xdestroywindow.window == watchedWindow) NoteLoss("it was destroyed");
}

void WindowLossWatch::AwaitErrors() const {
    // The 0 leaves events that have arrived in the queue instead of discarding them.
    if (sync && watchedDisplay) sync(watchedDisplay, 0);
}

bool WindowLossWatch::IsWindowLost() const {
    return isLost;
}

}  // namespace Tessarune
