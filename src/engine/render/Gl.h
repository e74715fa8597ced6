#pragma once

#include <GLES3/gl3.h>

/// What the renderer's files share. Not for game code.
namespace Tessarune::Gl {

/// Changes whenever a renderer starts or stops.
inline unsigned context = 0;

/// Draw calls since the frame began.
inline int drawCount = 0;

/// Owns one GL object. It may outlive its context, which has then freed the object already.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &_name); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() {
        if (_context == context) Delete(1, &_name);
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
    unsigned _context = context;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Object<glGenTextures, glDeleteTextures>;

/// For the bound texture.
inline void SetSampling(GLint shrinking, GLint enlarging, GLint wrap = GL_CLAMP_TO_EDGE) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrinking);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarging);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace Tessarune::Gl
