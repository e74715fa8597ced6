#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace Tessarune {

class Painter;
class Renderable;

/// A mesh with its material, and where the batcher keeps them between frames.
struct MeshInstance {
    MeshPtr mesh;
    MaterialPtr material;

    struct Batched {
        std::uint64_t generation = 0;
        std::uint64_t materialVersion = 0;
        std::uint32_t firstVertex = 0;
        std::uint32_t slot = 0;
        Affine transform;
    } batched;

    /// The camera pass in which an opaque mesh of the same shape lay over this one.
    std::uint64_t coveredInPass = 0;

    const ShaderPass& pass();

private:
    ShaderPass _pass;
    std::uint64_t _passVersion = 0;
};

/// What one camera pass will draw.
struct DrawList {
    struct Item {
        float z = 0;
        /// Among items at the same z, a higher one is drawn later.
        int order = 0;
        Affine transform;
        /// One of the two is set.
        MeshInstance* mesh = nullptr;
        Renderable* painted = nullptr;
        /// Whether the mesh is still to be checked for being visible and in view.
        bool isUnchecked = false;
    };

    std::uint64_t pass = 0;
    /// The part of the world in view.
    Rect view;
    std::vector<Item> items;

    /// Adds the mesh unless it is out of view or invisible, and says whether it did.
    bool AddMesh(MeshInstance& mesh, const Affine& transform, float z, int order = 0);
    /// Adds a mesh that an opaque one may cover in this pass. It is checked for being visible and in view only once the
    /// pass is collected, and only if nothing covers it: a picture under its fills then costs little.
    void AddCoverable(MeshInstance& mesh, const Affine& transform, float z, int order);
    /// Drops the meshes that turned out to be covered, and the coverable ones that are out of view or invisible.
    void DropHidden();

private:
    bool Shows(MeshInstance& mesh, const Affine& transform) const;
};

/// Something in the world that cameras draw, far to near by its object's z. Things at the same z must not overlap.
class Renderable : public Component {
public:
    /// From 0 to 31; a camera draws the layers of its culling mask.
    int renderLayer() const { return _renderLayer; }
    void SetRenderLayer(int layer);

    /// By default, asks for one call of Paint.
    virtual void Collect(DrawList& list, const Affine& transform, float z);

    /// In the object's local space.
    virtual void Paint(Painter& /*painter*/) {}

    void OnAttached() override;

private:
    int _renderLayer = 0;
};

}  // namespace Tessarune
