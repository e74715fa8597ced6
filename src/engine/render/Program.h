#pragma once

#include <string>

#include "engine/render/Gl.h"

namespace Tessarune {

/// A compiled shader file of assets/shaders/. It must go before its GL context does.
class Program {
public:
    /// The prelude goes before the file's text in the vertex stage. Throws with the compiler's message.
    Program(const std::string& file, int variant, const std::string& vertexPrelude = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    void Use() const { glUseProgram(_name); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_name, name); }

private:
    GLuint _name;
};

/// Describes one run of floats in the vertices of the bound buffer.
void SetVertexAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset);

}  // namespace Tessarune
