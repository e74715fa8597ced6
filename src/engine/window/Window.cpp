#include "engine/window/Window.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>

#include <array>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/base/SharedLibrary.h"
#include "engine/image/Png.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/window/SidePanel.h"
#include "engine/window/WindowLossWatch.h"

namespace Tessarune {
namespace {

constexpr float kShareOfDisplay = 0.92f;
constexpr int kBackgroundFrameRate = 10;
constexpr int kMouseId = -1;
constexpr const char* kNoDisplay = "There is no display to open a window on; try xvfb-run";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// The largest size of `shape` that fits the display beside a panel `besides` pixels wide; with `mayGrow` false, never
/// larger than `shape` itself.
glm::ivec2 FitToDisplay(glm::ivec2 shape, int besides, bool mayGrow) {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return shape;
    const Vec2 room = kShareOfDisplay * Vec2(display.w, display.h) - Vec2(besides, 0);
    const float scale = std::min(room.x / shape.x, room.y / shape.y);
    if (scale >= 1 && !mayGrow) return shape;
    return glm::ivec2(Vec2(shape) * scale) / 2 * 2;
}

/// Starts the video and asks for the context that the renderer draws with.
void StartVideo(bool isOffscreen) {
    if (isOffscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // A test run must stay interruptible; the game turns both signals into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // A closed window is a request that the game may answer with a question; only a signal quits at once.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // With nothing to go on, the Wayland library would print a complaint of its own before ours.
    const bool mayFindDisplay = SDL_GetHint(SDL_HINT_VIDEODRIVER) || SDL_getenv("DISPLAY") ||
                                SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
    if (!mayFindDisplay) throw std::runtime_error(kNoDisplay);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

/// Without a display SDL quietly falls back to drawing nowhere.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void SetIcon(SDL_Window* window) {
    auto icon = Png::Decode(Files::TryRead(AssetPath("textures/icon.png")).value_or(""));
    if (!icon) return;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels.data(), icon->width, icon->height, 32, icon->width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window, surface.get());
}

void PushKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_BACKSPACE) GetInput().PushKey(Key::Backspace);
    if (event.repeat) return;
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) GetInput().PushKey(Key::Back);
    if (code == SDLK_RETURN || code == SDLK_KP_ENTER) GetInput().PushKey(Key::Enter);
}

std::string_view WindowEventName(Uint8 event) {
    static constexpr std::array<std::string_view, SDL_WINDOWEVENT_DISPLAY_CHANGED + 1> kNames{
        "none",           "shown",      "hidden",    "exposed",    "moved",         "resized",
        "size changed",   "minimized",  "maximized", "restored",   "mouse entered", "mouse left",
        "focus gained",   "focus lost", "close",     "take focus", "hit test",      "ICC profile changed",
        "display changed"};
    return event < kNames.size() ? kNames[event] : "unknown";
}

/// Hands on what the game asks of the device.
void ApplyRequests(const SidePanel* panel) {
    const bool wantsText = GetInput().wantsText || (panel && panel->WantsKeys());
    if (wantsText != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wantsText ? SDL_StartTextInput : SDL_StopTextInput)();
    }
    if (GetApplication().keepScreenAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        (GetApplication().keepScreenAwake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
    }
}

/// Loading the GL driver is most of what opening a window costs, and it needs no window: while SDL starts the video,
/// a thread opens the driver on a display of its own that draws nowhere, and SDL's display then finds it in memory.
/// That display must not reach the window system, whose client library is not ready for two threads, so only an EGL
/// that offers one without it is started early.
class DriverStart {
public:
    DriverStart() : _thread([this] { Run(); }) {}
    DriverStart(const DriverStart&) = delete;
    DriverStart& operator=(const DriverStart&) = delete;

    ~DriverStart() {
        _thread.join();
        if (_display != EGL_NO_DISPLAY) _terminate(_display);
    }

private:
    void Run() {
        try {
            static const SharedLibrary egl("libEGL.so.1");
            const auto query = egl.TryFind<decltype(&eglQueryString)>("eglQueryString");
            const auto getDisplay = egl.TryFind<decltype(&eglGetPlatformDisplay)>("eglGetPlatformDisplay");
            const auto initialize = egl.TryFind<decltype(&eglInitialize)>("eglInitialize");
            _terminate = egl.TryFind<decltype(&eglTerminate)>("eglTerminate");
            if (!query || !getDisplay || !initialize || !_terminate) return;
            const char* listed = query(EGL_NO_DISPLAY, EGL_EXTENSIONS);
            const std::string_view extensions = listed ? listed : "";
            if (extensions.find("EGL_MESA_platform_surfaceless") == std::string_view::npos) return;
            const EGLDisplay display = getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY && initialize(display, nullptr, nullptr)) _display = display;
        } catch (const std::exception&) {
            // Without EGL there is nothing to start early.
        }
    }

    decltype(&eglTerminate) _terminate = nullptr;
    EGLDisplay _display = EGL_NO_DISPLAY;
    std::thread _thread;
};

}  // namespace

struct Window::Context {
    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
    std::optional<WindowLossWatch> lossWatch;

    void Open(const std::string& title, glm::ivec2 size) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window) gl = SDL_GL_CreateContext(window);
        if (gl || !window) return;
        SDL_DestroyWindow(std::exchange(window, nullptr));
    }

    ~Context() {
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        if (lossWatch) lossWatch->AwaitErrors();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

Window::Window(const WindowOptions& options) : _context(std::make_unique<Context>()), _panelWidth(options.panelWidth) {
    std::optional<DriverStart> driverStart;
    if (!options.isOffscreen) driverStart.emplace();
    StartVideo(options.isOffscreen);
    if (FellBackToNoDisplay()) throw std::runtime_error(kNoDisplay);

    _size = options.size ? *options.size : FitToDisplay(options.shape, 0, true);
    if (_size.x <= _panelWidth) throw std::runtime_error("The window is too narrow for its side panel");
    // A requested size keeps its pixels for the game, whose layout and insets are measured in them, but a window
    // taller than the display would hide the top bar; so it opens smaller, drawn as a resized window is. The panel
    // keeps its width.
    const glm::ivec2 panel(_panelWidth, 0);
    const glm::ivec2 windowSize = options.isOffscreen ? _size : FitToDisplay(size(), _panelWidth, false) + panel;
    if (windowSize != _size) {
        Log::Info("The window opens at {}x{}, the largest of its shape that fits the display", windowSize.x,
                  windowSize.y);
    }
    // EGL is the native way to an ES context, and on X11 it starts the driver in less time than GLX does; GLX is
    // there for systems without EGL.
    const bool mayChooseInterface = !SDL_GetHint(SDL_HINT_VIDEO_X11_FORCE_EGL);
    if (mayChooseInterface) SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    _context->Open(options.title, windowSize);
    if (!_context->gl && mayChooseInterface) {
        // Once it has gone the EGL way, SDL keeps to it until the video starts again.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        StartVideo(options.isOffscreen);
        _context->Open(options.title, windowSize);
    }
    if (!_context->gl) Fail("Cannot open a window with OpenGL ES 3");
    if (options.isOffscreen) return;
    SDL_GL_SetSwapInterval(1);
    SetIcon(_context->window);
    _context->lossWatch.emplace(_context->window);
}

Window::~Window() = default;

SDL_Window* Window::native() const {
    return _context->window;
}

glm::ivec2 Window::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_context->window, &size.x, &size.y);
    return glm::max(size, 1);
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_context->window, &size.x, &size.y);
    return glm::max(size, 1);
}

Rect Window::GameArea() const {
    const glm::ivec2 size = DrawableSize();
    const int left = std::min(_panelWidth * size.x / WindowSize().x, size.x - 1);
    return Rect::FromCorners({left, 0}, size);
}

float Window::RenderScale() const {
    const Vec2 scales = GameArea().size() / GetScreen().size();
    return std::min(scales.x, scales.y);
}

Vec2 Window::ToScreen(Vec2 share) const {
    const Vec2 fromCenter = Vec2(share.x, 1 - share.y) * Vec2(DrawableSize()) - GameArea().center();
    return GetScreen().size() / 2.0f + fromCenter / RenderScale();
}

Vec2 Window::MouseToScreen(int x, int y) const {
    return ToScreen((Vec2(x, y) + 0.5f) / Vec2(WindowSize()));
}

/// Moves and releases always reach the game, which ignores those of a press that it never heard.
bool Window::IsForPanel(const SDL_Event& event, const SidePanel& panel) const {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            return event.button.x < _panelWidth || panel.HasPopup();
        case SDL_MOUSEWHEEL:
            return event.wheel.mouseX < _panelWidth || panel.HasPopup();
        case SDL_FINGERDOWN:
            return event.tfinger.x * static_cast<float>(WindowSize().x) < static_cast<float>(_panelWidth);
        case SDL_KEYDOWN:
        case SDL_TEXTINPUT:
            return panel.WantsKeys();
        default:
            return false;
    }
}

void Window::HandleEvent(const SDL_Event& event, Engine& engine) {
    Input& input = GetInput();
    const auto fingerId = [&event] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };
    const auto fingerPlace = [&] { return ToScreen({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        case SDL_QUIT:
            Log::Debug("[Window] Quit event");
            return GetApplication().Quit();
        case SDL_SYSWMEVENT:
            if (_context->lossWatch) _context->lossWatch->Handle(event);
            return;
        case SDL_WINDOWEVENT:
            return HandleWindowEvent(event, engine);
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            return engine.SetPaused(event.type == SDL_APP_WILLENTERBACKGROUND);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.PushPointerDown(kMouseId, MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.PushPointerUp(kMouseId, MouseToScreen(event.button.x, event.button.y));
        case SDL_MOUSEMOTION:
            return input.PushPointerMove(kMouseId, MouseToScreen(event.motion.x, event.motion.y));
        case SDL_MOUSEWHEEL:
            return input.PushWheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                   {event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN:
            return input.PushPointerDown(fingerId(), fingerPlace());
        case SDL_FINGERMOTION:
            return input.PushPointerMove(fingerId(), fingerPlace());
        case SDL_FINGERUP:
            return input.PushPointerUp(fingerId(), fingerPlace());
        case SDL_KEYDOWN:
            return PushKey(event.key);
        case SDL_TEXTINPUT:
            return input.PushText(event.text.text);
        default:
            return;
    }
}

void Window::HandleWindowEvent(const SDL_Event& event, Engine& engine) {
    if (event.window.event != SDL_WINDOWEVENT_MOVED) {
        Log::Debug("[Window] Window event {} ({}, {}), paused {}", WindowEventName(event.window.event),
                   event.window.data1, event.window.data2, engine.IsPaused());
    }
    switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return GetApplication().RequestClose();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return engine.SetPaused(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            return engine.SetPaused(false);
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _presentedFrame = 0;
            return;
        default:
            return;
    }
}

void Window::PresentIfChanged(SidePanel* panel) {
    Renderer& renderer = GetRenderer();
    const bool hasPanelChanged = panel && panel->Update();
    if (std::exchange(_presentedFrame, renderer.framesDrawn()) == renderer.framesDrawn() && !hasPanelChanged) return;
    renderer.Present(GameArea());
    if (panel) panel->Draw();
    SDL_GL_SwapWindow(_context->window);
}

void Window::Run(Engine& engine, SidePanel* panel) {
    using Steady = std::chrono::steady_clock;
    while (!GetApplication().isQuitRequested) {
        const Steady::time_point frameStart = Steady::now();
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (panel) panel->HandleEvent(event);
            if (!panel || !IsForPanel(event, *panel)) HandleEvent(event, engine);
        }
        const bool isWindowLost = _context->lossWatch && _context->lossWatch->IsWindowLost();
        // No question can be asked in a window that is gone; the pause below still saves.
        if (isWindowLost) {
            GetApplication().Quit();
            break;
        }

        GetRenderer().drawsEveryFrame = !engine.IsPaused();
        GetRenderer().SetRenderScale(RenderScale());
        engine.RunFrame();
        if (!engine.IsPaused()) PresentIfChanged(panel);
        ApplyRequests(panel);

        const int rate = engine.IsPaused() ? kBackgroundFrameRate : GetApplication().targetFrameRate;
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate));
    }
    Log::Debug("[Window] The main loop ends");
    engine.SetPaused(true);
    // What is left, such as the end of a video being encoded, may take a while: the window goes at once, so that a
    // close does not look ignored.
    if (!_context->lossWatch || !_context->lossWatch->IsWindowLost()) SDL_HideWindow(_context->window);
}

}  // namespace Tessarune
