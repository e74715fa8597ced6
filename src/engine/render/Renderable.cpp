/*
 * Collects what one camera pass draws. AddMesh checks a mesh at once, while AddCoverable puts off
 * the check until DropHidden, which must run after everything is collected, when it is known what
 * is covered. A Renderable that does not override Collect adds itself as a painted item.
 */
#include "engine/render/Renderable.h"

#include "engine/base/Changes.h"
#include "engine/render/Renderer.h"

namespace Tessarune {

const ShaderPass& MeshInstance::pass() {
    // The exchange stores the new version while comparing the old, so the shader chooses a pass
    // again only after the version has changed.
    if (std::exchange(_passVersion, material->version()) != material->version()) {
        const auto choosePass = material->shader().choosePass;
        _pass = choosePass ? choosePass(*material) : ShaderPass{};
    }
    return _pass;
}

bool DrawList::Shows(MeshInstance& mesh, const Affine& transform) const {
    // The order matters: pass() reads the material, so the null checks come first.
    return mesh.mesh && mesh.material && mesh.pass().isVisible && transform.Apply(mesh.mesh->bounds).Overlaps(view);
}

bool DrawList::AddMesh(MeshInstance& mesh, const Affine& transform, float z, int order) {
    if (!Shows(mesh, transform)) return false;
    items.push_back({.z = z, .order = order, .transform = transform, .mesh = &mesh});
    return true;
}

void DrawList::AddCoverable(MeshInstance& mesh, const Affine& transform, float z, int order) {
    items.push_back({.z = z, .order = order, .transform = transform, .mesh = &mesh, .isUnchecked = true});
}

void DrawList::DropHidden() {
    std::erase_if(items, [this](const Item& item) {
        if (!item.mesh) return false;
        // The mark holds a pass number, so one left by an earlier pass no longer matches and needs
        // no reset. Testing it first spares covered meshes the costlier check.
        return item.mesh->coveredInPass == pass || (item.isUnchecked && !Shows(*item.mesh, item.transform));
    });
}

void Renderable::SetRenderLayer(int layer) {
    Changes::Assign(Changes::world, _renderLayer, layer);
}

void Renderable::Collect(DrawList& list, const Affine& transform, float z) {
    list.items.push_back({.z = z, .transform = transform, .painted = this});
}

void Renderable::OnAttached() {
    GetRenderer().Register(*this);
}

}  // namespace Tessarune
