/*
 * Lays out mesh instances in one vertex buffer, already transformed, and their material values in
 * a float texture with one slot for each placed instance. Prepare appends what is new or has
 * moved, rewrites slots whose material version differs, and notes each place in the instance's
 * `batched`. Draw relies on those places to build or reuse an index buffer and issues one call.
 * Raising _generation makes all places and index buffers stale at once.
 */
#include "engine/render/MeshBatcher.h"

#include <fmt/core.h>

namespace Tessarune {
namespace {

constexpr int kTexelsPerSlot = 8;
// Must be a power of two, because the shader masks with SLOTS_PER_ROW - 1. Slot 300 lies in row 2
// at column 300 & 127 = 44, so its texels start at 44 * 8 = 352.
constexpr int kSlotsPerRow = 128;
constexpr int kRowTexels = kTexelsPerSlot * kSlotsPerRow;
// Unit 0 is left to the material's own texture.
constexpr int kSlotTextureUnit = 1;

// Room for what a picture adds while it is coloured, beyond what is in view when the batcher starts over.
constexpr std::size_t kSpareVertices = 1 << 17;
constexpr std::size_t kSpareSlots = 4096;

constexpr std::string_view kVertexPrelude = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in float aSlot;
uniform vec4 uView;
uniform highp sampler2D uSlots;

vec4 slotTexel(int texel) {
    int slot = int(aSlot);
    return texelFetch(uSlots, ivec2((slot & (SLOTS_PER_ROW - 1)) * TEXELS_PER_SLOT + texel, slot / SLOTS_PER_ROW), 0);
}

void shade(vec2 uv);

void main() {
    gl_Position = vec4((aPosition - uView.xy) * uView.zw, 0.0, 1.0);
    shade(aUv);
}
)";

}  // namespace

MeshBatcher::MeshBatcher() {
    glBindVertexArray(_vertexArray);
    // The vertex array records the buffer bound while an attribute is set, so this comes first.
    // StartOver can later give the same buffer new storage without setting the attributes again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    SetVertexAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
    SetVertexAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
    SetVertexAttribute(2, 1, sizeof(Vertex), offsetof(Vertex, slot));
    glBindTexture(GL_TEXTURE_2D, _slotTexture);
    // OpenGL ES 3.0 does not filter 32-bit float textures, and this one has a single level, so any
    // other sampling would leave it incomplete.
    Gl::SetSampling(GL_NEAREST, GL_NEAREST);
}

// The transform is baked into the vertices, so a moved mesh needs new ones. Its old vertices and
// slot lie idle until StartOver.
bool MeshBatcher::NeedsVertices(const DrawList::Item& item) const {
    return item.mesh &&
           (item.mesh->batched.generation != _generation || item.mesh->batched.transform != item.transform);
}

void MeshBatcher::Prepare(std::span<const DrawList::Item> items) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindTexture(GL_TEXTURE_2D, _slotTexture);

    // Counts before writing anything, so that starting over cannot strand half of the items. The
    // capacities begin at 0, so the first mesh leads to StartOver.
    std::size_t vertexCount = _vertexCount;
    std::size_t slotCount = _slotCount;
    for (const DrawList::Item& item : items) {
        if (!NeedsVertices(item)) continue;
        vertexCount += item.mesh->mesh->vertices.size();
        ++slotCount;
    }
    if (vertexCount > _vertexCapacity || slotCount > _slotCapacity) StartOver(items);

    // Read after StartOver, which may have set the count back to 0.
    const std::size_t firstNewVertex = _vertexCount;
    std::vector<Vertex> vertices;
    int firstRow = std::numeric_limits<int>::max();
    int lastRow = -1;
    for (const DrawList::Item& item : items) {
        // Comes before the version test, because it assigns the slot that WriteSlot fills and
        // resets the stored version.
        if (NeedsVertices(item)) AppendVertices(item, vertices);
        if (!item.mesh || item.mesh->batched.materialVersion == item.mesh->material->version()) continue;
        WriteSlot(*item.mesh);
        const int row = static_cast<int>(item.mesh->batched.slot / kSlotsPerRow);
        firstRow = std::min(firstRow, row);
        lastRow = std::max(lastRow, row);
    }

    if (!vertices.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(firstNewVertex * sizeof(Vertex)),
                        static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data());
    }
    if (lastRow >= 0) {
        // Sends whole rows in one call, including untouched ones between: changes in rows 0 and 5
        // send six rows.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, kRowTexels, lastRow - firstRow + 1, GL_RGBA, GL_FLOAT,
                        &_slots[static_cast<std::size_t>(firstRow) * kRowTexels]);
    }
}

// Expects the vertex buffer and slot texture to be bound, as Prepare has done. It only makes room;
// with the new generation every item counts as unplaced, and Prepare then appends them all.
void MeshBatcher::StartOver(std::span<const DrawList::Item> items) {
    std::size_t vertexCount = 0;
    for (const DrawList::Item& item : items) vertexCount += item.mesh ? item.mesh->mesh->vertices.size() : 0;
    // Rounding down loses at most 127 slots, which the spare ones cover. Ten items give 4116 / 128
    // = 32 rows, or 4096 slots.
    const std::size_t rows = (2 * items.size() + kSpareSlots) / kSlotsPerRow;

    ++_generation;
    _vertexCount = 0;
    _slotCount = 0;
    _vertexCapacity = 2 * vertexCount + kSpareVertices;
    _slotCapacity = rows * kSlotsPerRow;
    _slots.assign(rows * kRowTexels, Vec4(0));
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertexCapacity * sizeof(Vertex)), nullptr, GL_STATIC_DRAW);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kRowTexels, static_cast<GLsizei>(rows), 0, GL_RGBA, GL_FLOAT, nullptr);
}

void MeshBatcher::AppendVertices(const DrawList::Item& item, std::vector<Vertex>& vertices) {
    const Mesh& mesh = *item.mesh->mesh;
    const auto slot = static_cast<std::uint32_t>(_slotCount++);
    // Replaces the whole record, so the material version falls back to its default and Prepare
    // goes on to write the new slot. After three quads on an empty buffer, firstVertex has been 0,
    // 4 and 8.
    item.mesh->batched = {.generation = _generation,
                          .firstVertex = static_cast<std::uint32_t>(_vertexCount),
                          .slot = slot,
                          .transform = item.transform};
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Vec2 uv = mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i];
        vertices.push_back({item.transform.Apply(mesh.vertices[i]), uv, static_cast<float>(slot)});
    }
    _vertexCount += mesh.vertices.size();
}

// Changes the copy in main memory; Prepare uploads the row.
void MeshBatcher::WriteSlot(MeshInstance& instance) {
    const Material& material = *instance.material;
    const SlotLayout& layout = LayoutOf(material.shader());
    const std::span texels(&_slots[static_cast<std::size_t>(instance.batched.slot) * kTexelsPerSlot], kTexelsPerSlot);
    for (std::size_t i = 0; i < layout.offsets.size(); ++i) {
        const auto [id, offset] = layout.offsets[i];
        const Vec4 value = material.GetVector(id);
        for (int component = 0; component < material.shader().properties[i].components; ++component) {
            // Offsets count floats: 5 means the y of the slot's second texel.
            texels[offset / 4][offset % 4 + component] = value[component];
        }
    }
    instance.batched.materialVersion = material.version();
}

// Packs properties in order and gives each a macro, so a shader can read it by name. Layouts are
// kept by the shader's address. WriteSlot depends on offsets having the same order as the shader's
// properties.
const MeshBatcher::SlotLayout& MeshBatcher::LayoutOf(const Shader& shader) {
    if (const auto known = _layouts.find(&shader); known != _layouts.end()) return known->second;

    SlotLayout layout;
    layout.prelude = fmt::format("#define SLOTS_PER_ROW {}\n#define TEXELS_PER_SLOT {}\n{}", kSlotsPerRow,
                                 kTexelsPerSlot, kVertexPrelude);
    int offset = 0;
    for (const Shader::Property& property : shader.properties) {
        // A float followed by a vec4 puts the vec4 at 4, not 1, because one swizzle can read only
        // a single texel.
        if (offset % 4 + property.components > 4) offset += 4 - offset % 4;
        if (offset >= 4 * kTexelsPerSlot) throw std::logic_error(shader.file + " has too many properties");
        layout.offsets.emplace_back(ShaderProperty(property.name), offset);
        layout.prelude += fmt::format("#define {} (slotTexel({}).{})\n", property.name, offset / 4,
                                      std::string_view("xyzw").substr(offset % 4, property.components));
        offset += property.components;
    }
    return _layouts[&shader] = std::move(layout);
}

const Program& MeshBatcher::ProgramFor(const Shader& shader, int variant) {
    // A program is built only when the pair is new; LayoutOf is merely a lookup after its first
    // call for a shader.
    return _programs.try_emplace({&shader, variant}, shader.file, variant, LayoutOf(shader).prelude).first->second;
}

// Finds the index buffer by the group's first mesh, so there must be at least one item. Two groups
// that begin with the same mesh replace each other's triangles.
MeshBatcher::Batch& MeshBatcher::BatchOf(std::span<const DrawList::Item> items) {
    // Meshes never change, so the same meshes at the same places in the vertex buffer make the same triangles.
    const auto isSame = [this, items](const Batch& batch) {
        // A new Batch has generation 0 while the batcher starts at 1, so it cannot pass as already
        // built.
        return batch.generation == _generation &&
               std::equal(items.begin(), items.end(), batch.meshes.begin(), batch.meshes.end(),
                          [](const DrawList::Item& item, const auto& known) {
                              // A mesh that moved has another firstVertex, which forces a rebuild;
                              // a changed material value does not.
                              return item.mesh == known.first && item.mesh->batched.firstVertex == known.second;
                          });
    };
    constexpr std::size_t kMostBatches = 256;
    // Dropping the batches frees their index buffers. This has to happen before a reference into
    // the map is taken.
    if (_batches.size() > kMostBatches) _batches.clear();
    Batch& batch = _batches[items.front().mesh];
    if (isSame(batch)) return batch;

    batch.meshes.clear();
    batch.generation = _generation;
    _indices.clear();
    for (const DrawList::Item& item : items) {
        const std::vector<std::uint32_t>& triangles = item.mesh->mesh->triangles;
        const std::uint32_t first = item.mesh->batched.firstVertex;
        batch.meshes.emplace_back(item.mesh, first);
        _indices.resize(_indices.size() + triangles.size());
        // Shifts the mesh's own indices to its place in the shared buffer: with first = 8, index 2
        // becomes 10.
        std::transform(triangles.begin(), triangles.end(), _indices.end() - std::ssize(triangles),
                       [first](std::uint32_t index) { return first + index; });
    }
    // The element buffer binding belongs to the vertex array, so the array is bound first, here
    // and in Draw.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indices.size() * sizeof(std::uint32_t)),
                 _indices.data(), GL_STATIC_DRAW);
    batch.indexCount = _indices.size();
    return batch;
}

std::size_t MeshBatcher::Draw(std::span<const DrawList::Item> items, const Rect& view) {
    const Batch& batch = BatchOf(items);

    // The first item speaks for all: its shader, variant, texture and opacity apply to the whole
    // call.
    MeshInstance& sample = *items.front().mesh;
    const ShaderPass& pass = sample.pass();
    const Program& program = ProgramFor(sample.material->shader(), pass.variant);
    program.Use();
    // The sign flips the image, so that a target's top row comes first as in every other texture.
    glUniform4f(program.Uniform("uView"), view.center().x, view.center().y, 2 / view.width, -2 / view.height);
    glUniform1i(program.Uniform("uSlots"), kSlotTextureUnit);
    glActiveTexture(GL_TEXTURE0 + kSlotTextureUnit);
    glBindTexture(GL_TEXTURE_2D, _slotTexture);
    // Back to unit 0, so that the material's texture does not replace the slot texture on unit 1.
    glActiveTexture(GL_TEXTURE0);
    const TexturePtr& texture = sample.material->texture();
    glBindTexture(GL_TEXTURE_2D, pass.usesTexture && texture ? texture->Upload() : 0);
    (pass.isOpaque ? glDisable : glEnable)(GL_BLEND);

    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, batch.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT, nullptr);
    ++Gl::drawCount;
    return batch.indexCount / 3;
}

}  // namespace Tessarune
