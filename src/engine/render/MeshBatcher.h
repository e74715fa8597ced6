#pragma once

#include <map>
#include <span>

#include "engine/render/Program.h"
#include "engine/render/Renderable.h"

namespace Tessarune {

/// Draws many meshes with many materials in few calls. All vertices lie in one buffer, written once; each carries
/// the number of a slot in a data texture that holds its material's values. A tap therefore rewrites one slot.
/// Room is only ever added; when it runs out, the batcher starts over with what is being drawn.
class MeshBatcher {
public:
    MeshBatcher();

    /// Brings the graphics card's copy of these meshes and materials up to date. Call it before Draw.
    void Prepare(std::span<const DrawList::Item> items);

    /// One call for meshes that share shader, variant and texture. `view` is the world area that fills the target.
    /// Gives the number of triangles.
    std::size_t Draw(std::span<const DrawList::Item> items, const Rect& view);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        float slot;
    };

    /// The triangles of one call, kept on the graphics card while the same meshes are drawn together again, as they are
    /// in every frame in which only the camera moves.
    struct Batch {
        std::vector<std::pair<const MeshInstance*, std::uint32_t>> meshes;
        std::uint64_t generation = 0;
        Gl::Buffer indices;
        std::size_t indexCount = 0;
    };

    /// Where each of a shader's properties lies in a slot, counted in floats.
    struct SlotLayout {
        std::vector<std::pair<PropertyId, int>> offsets;
        std::string prelude;
    };

    bool NeedsVertices(const DrawList::Item& item) const;
    void StartOver(std::span<const DrawList::Item> items);
    void AppendVertices(const DrawList::Item& item, std::vector<Vertex>& vertices);
    void WriteSlot(MeshInstance& instance);
    Batch& BatchOf(std::span<const DrawList::Item> items);
    const SlotLayout& LayoutOf(const Shader& shader);
    const Program& ProgramFor(const Shader& shader, int variant);

    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertexBuffer;
    Gl::TextureName _slotTexture;
    std::map<const Shader*, SlotLayout> _layouts;
    std::map<std::pair<const Shader*, int>, Program> _programs;
    std::vector<Vec4> _slots;
    std::vector<std::uint32_t> _indices;
    std::map<const MeshInstance*, Batch> _batches;
    std::uint64_t _generation = 1;
    std::size_t _vertexCount = 0;
    std::size_t _vertexCapacity = 0;
    std::size_t _slotCount = 0;
    std::size_t _slotCapacity = 0;
};

}  // namespace Tessarune
