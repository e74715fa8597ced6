#include "engine/render/Renderable.h"

#include "engine/base/Changes.h"
#include "engine/render/Renderer.h"

namespace Tessarune {

const ShaderPass& MeshInstance::pass() {
    if (std::exchange(_passVersion, material->version()) != material->version()) {
        const auto choosePass = material->shader().choosePass;
        _pass = choosePass ? choosePass(*material) : ShaderPass{};
    }
    return _pass;
}

bool DrawList::AddMesh(MeshInstance& mesh, const Affine& transform, float z, int order) {
    if (!mesh.mesh || !mesh.material || !mesh.pass().isVisible) return false;
    if (!transform.Apply(mesh.mesh->bounds).Overlaps(view)) return false;
    items.push_back({.z = z, .order = order, .transform = transform, .mesh = &mesh});
    return true;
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
