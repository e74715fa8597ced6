/*
 * Builds a GL program from one file that holds both stages. The text is compiled twice, with
 * VERTEX or FRAGMENT defined to select the stage, and a failed stage is reported only after
 * linking fails too, so that one exception carries the messages of both stages and the linker.
 */
#include "engine/render/Program.h"

#include <fmt/core.h>

#include <array>

#include "engine/base/Application.h"
#include "engine/storage/Files.h"

namespace Tessarune {
namespace {

using InfoLog = std::array<char, 2048>;

/// Returns the compiler's message, which is empty after a success.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Filled with zeros, so it reads as an empty string unless the compile fails.
    InfoLog message{};
    if (!compiled) glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion here; GL frees it along with the program.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

Program::Program(const std::string& file, int variant, const std::string& vertexPrelude) {
    const std::string text = Files::Read(AssetPath("shaders") / file);
    const std::string head = fmt::format("#version 300 es\nprecision highp float;\n#define VARIANT {}\n", variant);
    const std::string fragmentPrelude = "uniform mediump sampler2D uTexture;\nout vec4 outColor;\n";

    _name = glCreateProgram();
    // The version line must come first. The #line directive restarts the count, so that messages
    // give lines of the file and not of the joined text; it needs a line of its own, so a vertex
    // prelude must end with a line break.
    std::string errors =
        Attach(_name, GL_VERTEX_SHADER, head + "#define VERTEX\n" + vertexPrelude + "#line 1\n" + text);
    errors += Attach(_name, GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n" + fragmentPrelude + "#line 1\n" + text);
    glLinkProgram(_name);
    GLint linked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &linked);
    if (linked) return;

    InfoLog message{};
    glGetProgramInfoLog(_name, message.size(), nullptr, message.data());
    // The destructor does not run when a constructor throws, so the program must be deleted here.
    glDeleteProgram(_name);
    throw std::runtime_error(fmt::format("Cannot compile {}: {}{}", file, errors, message.data()));
}

// GL records the vertex buffer bound at this moment in the bound vertex array, so both must be
// bound before the call. Stride and offset are in bytes.
void SetVertexAttribute(GLuint location, int floats, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace Tessarune
