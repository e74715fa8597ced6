#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Program.h"

namespace Tessarune {

/// Gathers the painter's quads and draws each run that shares program, texture and scissor in one call.
class QuadBatch {
public:
    /// The variants of paint.glsl.
    enum class Kind { Plain, Atlas, Image };

    struct Vertex {
        Vec2 position;
        Vec4 color;
        Vec2 uv;
        Vec2 local;
        Vec4 shape;
        Vec4 clip;
        float ring;
        float clipRadius;
    };

    /// Lower left, lower right, upper left, upper right.
    using Quad = std::array<Vertex, 4>;

    QuadBatch();

    void Begin(Vec2 targetSize) { _targetSize = targetSize; }
    void Add(const Quad& quad, Kind kind, GLuint texture, const Rect& scissor);
    void Flush();

private:
    bool CanKeepScissor(const Rect& scissor, const Rect& bounds) const;

    std::array<std::unique_ptr<Program>, 3> _programs;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertexBuffer;
    std::vector<Vertex> _vertices;
    Vec2 _targetSize{1, 1};
    Kind _kind = Kind::Plain;
    GLuint _texture = 0;
    Rect _scissor;
};

}  // namespace Tessarune
