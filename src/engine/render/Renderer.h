#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/RenderTarget.h"

namespace Tessarune {

class Camera;
class MeshBatcher;
class Painter;
class Renderable;

/// Draws the cameras and then the canvases into an image of the screen, which the window shows. A frame in which
/// nothing changed is not drawn.
class Renderer {
public:
    /// Raised in every frame after the drawing step, whether or not anything had to be drawn.
    Event<> onFrameEnd;

    /// While false, the screen is drawn only when someone reads it. Tests save most of their time that way.
    bool drawsEveryFrame = true;

    /// Without GL nothing is drawn and every read gives white.
    explicit Renderer(bool hasGl);
    ~Renderer();

    bool hasGl() const { return _painter != nullptr; }

    /// Window pixels for each screen pixel.
    float renderScale() const { return _renderScale; }
    void SetRenderScale(float scale);

    /// The screen as it looks now, at the window's resolution.
    Image ReadScreen();

    /// Differs whenever the screen would look different, so a reader can skip a frame that it has already.
    std::uint64_t ScreenVersion() const;
    std::uint64_t framesDrawn() const { return _framesDrawn; }
    /// The draw calls of the last frame that was drawn.
    int drawCount() const { return _drawCount; }

    /// Blocks until the graphics card has done everything asked of it. For benchmarks.
    void Finish() const;

    // For the engine and the window

    void RunFrame();
    /// Copies the screen into the middle of this area of the window's framebuffer.
    void Present(const Rect& area);
    void Register(Camera& camera);
    void Register(Renderable& renderable);
    void RenderCamera(const Camera& camera, RenderTarget& target);
    /// Fills the target with this part of the world, whatever the camera's own view.
    void RenderView(const Camera& camera, const Rect& view, RenderTarget& target);

private:
    void DrawIfChanged();
    void DrawCameras(bool hasWorldChanged);
    void PaintUi(bool hasUiChanged);
    Rect ToWindowPixels(const Rect& screenRect) const;

    std::unique_ptr<Painter> _painter;
    std::unique_ptr<MeshBatcher> _batcher;
    std::unique_ptr<RenderTarget> _screen;
    /// The UI's pixels in the painter's opaque band when they were last painted in full, so that a frame in which
    /// only the world changed paints only the rest of the UI.
    std::unique_ptr<RenderTarget> _uiBand;
    Rect _uiBandPixels;
    /// Counts the passes into targets that the UI may show, which can change it without any change to the UI.
    std::uint64_t _targetPasses = 0;
    std::uint64_t _targetPassesInBand = 0;
    std::vector<Handle<Camera>> _cameras;
    std::vector<Handle<Renderable>> _renderables;
    /// Whether the rasteriser gets a pass's draw calls while the pass is being drawn, instead of all at its end.
    bool _handsOverDrawsEarly = false;
    float _renderScale = 1;
    std::uint64_t _drawnWorld = 0;
    std::uint64_t _drawnUi = 0;
    std::uint64_t _passCount = 0;
    /// Room for the next pass's draw list, which is usually as long.
    std::size_t _itemsInLastPass = 0;
    /// The draw list of the last pass by the position of each item before sorting.
    std::vector<std::size_t> _lastDrawOrder;
    std::uint64_t _framesDrawn = 0;
    int _drawCount = 0;
};

Renderer& GetRenderer();

}  // namespace Tessarune
