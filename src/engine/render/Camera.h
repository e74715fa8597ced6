#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Component.h"

namespace Tessarune {

/// An orthographic camera at its object's position, looking along +z: it sees what has a larger z than its own, and
/// smaller z is in front. While enabled it draws whenever the world changes, into its target or else into its viewport
/// of the screen, beneath every canvas. A disabled one draws only on Render.
class Camera : public Component {
public:
    /// Half the visible height, in world units.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size);

    /// As shares of the screen; what reaches beyond the screen is cut off.
    Rect viewport() const { return _viewport; }
    void SetViewport(Rect viewport);

    /// One bit for each render layer.
    std::uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask);

    Color background() const { return _background; }
    void SetBackground(Color color);

    const RenderTargetPtr& target() const { return _target; }
    void SetTarget(RenderTargetPtr target);

    /// The viewport in screen pixels, or the whole target.
    Rect PixelRect() const;
    float aspect() const { return PixelRect().width / PixelRect().height; }

    /// The part of the world in view.
    Rect WorldBounds() const;
    Vec2 ScreenToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Draws into the target now.
    void Render();
    /// What Render would put into the target, which is left alone. It is drawn in strips, through `strip` if given,
    /// whose width is the target's, so a large image takes a fraction of the graphics memory.
    Image RenderToImage(RenderTarget* strip = nullptr) const;
    /// The rows of RenderToImage from `firstRow`, at most kStripHeight of them, drawn through `strip`. An image drawn a
    /// strip at a time can be spread over several frames.
    Image RenderStrip(int firstRow, RenderTarget& strip) const;
    static constexpr int kStripHeight = 256;

    void OnAttached() override;

private:
    friend class Renderer;

    float _orthographicSize = 5;
    Rect _viewport{0, 0, 1, 1};
    std::uint32_t _cullingMask = ~0u;
    Color _background = kWhite;
    RenderTargetPtr _target;
    /// What a screen camera drew last, kept so that a change in the UI does not redraw the world.
    RenderTargetPtr _screenImage;
};

class Tween;
Tween TweenOrthographicSize(Camera& camera, float end, float seconds);

}  // namespace Tessarune
