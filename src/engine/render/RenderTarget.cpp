/*
 * Wraps one texture in up to two framebuffers: a plain one that has the texture as its colour, and
 * a multisampled one to draw into for smooth edges. Drawing starts with BindMultisampled and ends
 * with Resolve, which merges the samples into the texture; Bind skips this and draws straight into
 * the texture. Each framebuffer is made when first asked for, and again after a release.
 */
#include "engine/render/RenderTarget.h"

#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"

namespace Tessarune {
namespace {

constexpr int kSamples = 4;

}  // namespace

struct RenderTarget::Plain {
    Gl::Framebuffer framebuffer;
};

struct RenderTarget::Multisampled {
    Gl::Framebuffer framebuffer;
    Gl::Renderbuffer samples;
};

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height), _texture(new Texture) {
    _texture->SetSize(width, height);
}

// Defined here because the unique pointers need the complete Plain and Multisampled types to
// delete them.
RenderTarget::~RenderTarget() = default;

unsigned RenderTarget::Framebuffer() {
    if (!_plain) {
        _plain = std::make_unique<Plain>();
        // Making it leaves the bindings as they were: a copy binds its source and then asks for its destination,
        // which would otherwise become its source too.
        GLint read = 0;
        GLint draw = 0;
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        glBindFramebuffer(GL_FRAMEBUFFER, _plain->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->Upload(), 0);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
    }
    return _plain->framebuffer;
}

void RenderTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, _width, _height);
}

void RenderTarget::BindMultisampled() {
    if (!_multisampled) {
        _multisampled = std::make_unique<Multisampled>();
        glBindRenderbuffer(GL_RENDERBUFFER, _multisampled->samples);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, GL_RGBA8, _width, _height);
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled->framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _multisampled->samples);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled->framebuffer);
    glViewport(0, 0, _width, _height);
}

// Needs an earlier BindMultisampled, since it uses the multisampled framebuffer without making it.
// Afterwards the plain framebuffer is bound for drawing and the multisampled one for reading.
void RenderTarget::Resolve() {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _multisampled->framebuffer);
    // OpenGL ES resolves samples only between equal rectangles, so this copy can neither scale nor
    // flip the image.
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Image RenderTarget::ReadPixels() {
    Image image(_width, _height, kWhite);
    if (!GetRenderer().hasGl()) return image;
    // Everything is drawn upside down for GL, so the rows arrive top first.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    // At four bytes a pixel, every row meets GL's default alignment of four, so no padding comes
    // between rows at any width.
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (Color32& pixel : image.pixels) pixel.a = 255;
    return image;
}

void RenderTarget::Prepare() {
    if (!GetRenderer().hasGl()) return;
    BindMultisampled();
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Resolve();
}

// The texture keeps the resolved image. The next BindMultisampled allocates new samples with
// undefined contents, so a pass must clear them first.
void RenderTarget::ReleaseMultisampled() {
    _multisampled.reset();
}

void RenderTarget::Release() {
    _multisampled.reset();
    // The plain framebuffer refers to the texture's GL name, so it must go along with it; the next
    // call of Framebuffer attaches the texture afresh.
    _plain.reset();
    _texture->ReleaseGlName();
}

}  // namespace Tessarune
