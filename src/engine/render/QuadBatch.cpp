/*
 * Turns quads into triangles and holds them back until one arrives that cannot share the draw
 * call. The kind, texture and scissor fields describe the vertices gathered so far, so Add flushes
 * before it changes them in a way that matters. Whatever is still gathered is drawn only by a last
 * Flush, which must come before the target or the blend function changes.
 */
#include "engine/render/QuadBatch.h"

namespace Tessarune {
namespace {

constexpr const char* kShaderFile = "paint.glsl";

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.max().x <= outer.max().x && inner.max().y <= outer.max().y;
}

}  // namespace

QuadBatch::QuadBatch() {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetVertexAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 4, sizeof(Vertex), offsetof(Vertex, color));
    // This attribute takes uv and local together, and the last one takes ring and clipRadius, so
    // each pair must stay adjacent in Vertex.
    SetVertexAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexAttribute(3, 4, sizeof(Vertex), offsetof(Vertex, shape));
    SetVertexAttribute(4, 4, sizeof(Vertex), offsetof(Vertex, clip));
    SetVertexAttribute(5, 2, sizeof(Vertex), offsetof(Vertex, ring));
}

bool QuadBatch::CanKeepScissor(const Rect& scissor, const Rect& bounds) const {
    // A quad that neither scissor would cut need not care which one is in force.
    return scissor == _scissor || (Encloses(scissor, bounds) && Encloses(_scissor, bounds));
}

void QuadBatch::Add(const Quad& quad, Kind kind, GLuint texture, const Rect& scissor) {
    Vec2 low = quad[0].position;
    Vec2 high = low;
    for (const Vertex& vertex : quad) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    const Rect bounds = Rect::FromCorners(low, high);
    if (!bounds.Overlaps(scissor)) return;

    if (kind != _kind || texture != _texture || !CanKeepScissor(scissor, bounds)) Flush();
    // A run keeps the scissor of its first quad. After a scissor from 0 to 100, a quad from 10 to
    // 20 with a scissor from 0 to 50 joins the run, as neither would cut it.
    if (_vertices.empty()) _scissor = scissor;
    _kind = kind;
    _texture = texture;
    // Two triangles, 0 1 2 and 2 1 3, share the diagonal and wind the same way.
    for (const int corner : {0, 1, 2, 2, 1, 3}) _vertices.push_back(quad[corner]);
}

void QuadBatch::Flush() {
    if (_vertices.empty()) return;
    // A variant that is never drawn with is never built.
    auto& built = _programs[static_cast<int>(_kind)];
    if (!built) built = std::make_unique<Program>(kShaderFile, static_cast<int>(_kind));
    const Program& program = *built;
    program.Use();
    glUniform2f(program.Uniform("uTargetSize"), _targetSize.x, _targetSize.y);
    glBindTexture(GL_TEXTURE_2D, _texture);
    // Only blending itself is switched on here; the blend function is the caller's to set.
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    // The scissor counts from the lower edge of an image that is stored upside down, so its y is
    // flipped: in a target 100 high, y 10 with height 20 becomes 100 - 30 = 70.
    glScissor(RoundToInt(_scissor.x), RoundToInt(_targetSize.y - _scissor.max().y), RoundToInt(_scissor.width),
              RoundToInt(_scissor.height));

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    glDisable(GL_SCISSOR_TEST);
    ++Gl::drawCount;
    _vertices.clear();
}

}  // namespace Tessarune
