#pragma once

#include "engine/render/Texture.h"

namespace Tessarune {

class RenderTarget;
using RenderTargetPtr = std::shared_ptr<RenderTarget>;

/// An image that a camera draws into, with antialiased edges. Its graphics memory is taken on first use.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    ~RenderTarget();

    static RenderTargetPtr Create(int width, int height) { return std::make_shared<RenderTarget>(width, height); }

    int width() const { return _width; }
    int height() const { return _height; }

    /// Always shows what was drawn last.
    const TexturePtr& texture() const { return _texture; }

    /// The whole area, opaque. White when the engine does not draw.
    Image ReadPixels();

    /// Gives the graphics memory back; the contents are lost.
    void Release();

    /// Takes the graphics memory and resolves once. A driver that compiles code for the first resolve of a new shape
    /// of target then does it now, and not in the frame that needs the image.
    void Prepare();

    // For the renderer

    void Bind();
    void BindMultisampled();
    void Resolve();
    void ReleaseMultisampled();
    unsigned Framebuffer();

private:
    struct Multisampled;
    struct Plain;

    int _width;
    int _height;
    TexturePtr _texture;
    std::unique_ptr<Plain> _plain;
    std::unique_ptr<Multisampled> _multisampled;
};

}  // namespace Tessarune
