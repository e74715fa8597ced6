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
class SidePanel;

struct WindowOptions {
    std::string title;
    /// Without one, `shape` scaled to fit the display.
    std::optional<glm::ivec2> size;
    /// Only a GL context, with no display needed. For tests and benchmarks.
    bool isOffscreen = false;
    glm::ivec2 shape{540, 1170};
    /// How much of the window's width, along its left edge, is kept for a side panel.
    int panelWidth = 0;
};

/// The window and its GL context, and the main loop that joins them to an engine. It must outlive the engine.
/// This is where SDL's coordinates, y down, become the game's.
class Window {
public:
    /// Throws one clear line when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// The room that the game had when the window opened, in pixels.
    glm::ivec2 size() const { return _size - glm::ivec2(_panelWidth, 0); }
    SDL_Window* native() const;

    /// Runs frames until the window is closed, SIGINT or SIGTERM arrives or the game quits; then pauses the game, so
    /// that it saves.
    void Run(Engine& engine, SidePanel* panel = nullptr);

private:
    struct Context;

    void HandleEvent(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(const SDL_Event& event, Engine& engine);
    bool IsForPanel(const SDL_Event& event, const SidePanel& panel) const;
    glm::ivec2 WindowSize() const;
    glm::ivec2 DrawableSize() const;
    /// The drawable pixels beside the panel.
    Rect GameArea() const;
    float RenderScale() const;
    /// From shares of the window's width and height, measured from its upper left corner.
    Vec2 ToScreen(Vec2 share) const;
    Vec2 MouseToScreen(int x, int y) const;
    void PresentIfChanged(SidePanel* panel);

    std::unique_ptr<Context> _context;
    glm::ivec2 _size{0, 0};
    int _panelWidth;
    std::uint64_t _presentedFrame = 0;
};

}  // namespace Tessarune
