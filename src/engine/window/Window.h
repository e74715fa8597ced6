#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Math.h"

union SDL_Event;
struct SDL_Window;

namespace Tessarune {

class Engine;

struct WindowOptions {
    std::string title;
    /// Without one, a portrait phone shape that fits the display.
    std::optional<glm::ivec2> size;
    /// Only a GL context, with no display needed. For tests and benchmarks.
    bool isOffscreen = false;
};

/// The window and its GL context, and the main loop that joins them to an engine. It must outlive the engine.
/// This is where SDL's coordinates, y down, become the game's.
class Window {
public:
    /// Throws one clear line when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The size at which it opened, in pixels.
    glm::ivec2 size() const { return _size; }

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the game quits; then pauses the game, so
    /// that it saves.
    void Run(Engine& engine);

private:
    struct Context;

    void HandleEvent(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    glm::ivec2 DrawableSize() const;
    float RenderScale() const;
    /// From shares of the window's width and height, measured from its upper left corner.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;
    void PresentIfChanged();

    std::unique_ptr<Context> _context;
    glm::ivec2 _size{0, 0};
    std::uint64_t _presentedFrame = 0;
};

}  // namespace Tessarune
