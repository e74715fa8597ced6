/*
 * Stores a material's values as a short list of id and vector pairs and stamps each real change
 * with a fresh version. The setters end in NoteChange, which also raises the change counter of the
 * interface or of the world. Others can therefore compare one number to learn whether their copy
 * of the values is stale, as MeshBatcher does.
 */
#include "engine/render/Material.h"

#include "engine/base/Changes.h"
#include "engine/tween/Tween.h"

namespace Tessarune {
namespace {

PropertyId MainColor() {
    static const PropertyId id = ShaderProperty("_Color");
    return id;
}

// One counter serves all materials, so giving a mesh another material also shows up as another
// version. The first number given is 1.
std::uint64_t NextVersion() {
    static std::uint64_t version = 0;
    return ++version;
}

// An alpha of 0 skips drawing, 1 or more goes without blending, and anything between is blended.
ShaderPass ChooseFlatPass(const Material& material) {
    const float alpha = material.color().a;
    return {.isVisible = alpha > 0, .isOpaque = alpha >= 1};
}

}  // namespace

PropertyId ShaderProperty(std::string_view name) {
    // An id is the name's index here, so names must not be removed or reordered. The search is
    // linear; keep the id, as MainColor does, instead of asking often.
    static std::vector<std::string> names;
    const auto index = std::find(names.begin(), names.end(), name) - names.begin();
    if (index == std::ssize(names)) names.emplace_back(name);
    return static_cast<PropertyId>(index);
}

const Shader& Shader::Flat() {
    static const Shader shader{"flat.glsl", {{"_Color", 4, {1, 1, 1, 1}}}, ChooseFlatPass};
    return shader;
}

Material::Material(const Shader& shader) : _shader(&shader), _version(NextVersion()) {}

MaterialPtr Material::Create(const Shader& shader) {
    MaterialPtr material(new Material(shader));
    for (const Shader::Property& property : shader.properties) {
        // Filled in directly, without NoteChange, since a new material has its version already and
        // nobody shows it yet.
        material->_values.emplace_back(ShaderProperty(property.name), property.initial);
    }
    return material;
}

// The copy gets its own version and starts with _isUsedByUi false, whatever the original has.
MaterialPtr Material::Clone() const {
    MaterialPtr copy(new Material(*_shader));
    copy->_values = _values;
    copy->_texture = _texture;
    return copy;
}

bool Material::Has(PropertyId id) const {
    return std::any_of(_values.begin(), _values.end(), [id](const auto& entry) { return entry.first == id; });
}

Vec4 Material::GetVector(PropertyId id) const {
    for (const auto& [known, value] : _values) {
        if (known == id) return value;
    }
    return {0, 0, 0, 0};
}

void Material::SetVector(PropertyId id, Vec4 value) {
    for (auto& [known, stored] : _values) {
        if (known != id) continue;
        // Storing an equal value keeps the version, which spares a new upload. A property not yet
        // in the list is appended below and counts as a change even when it is zero.
        if (std::exchange(stored, value) != value) NoteChange();
        return;
    }
    _values.emplace_back(id, value);
    NoteChange();
}

Color Material::color() const {
    return GetColor(MainColor());
}

void Material::SetColor(Color color) {
    SetColor(MainColor(), color);
}

void Material::SetTexture(TexturePtr texture) {
    // Compares pointers, so other pixels within the same texture object go unnoticed here.
    if (std::exchange(_texture, texture) != texture) NoteChange();
}

void Material::NoteChange() {
    _version = NextVersion();
    ++(_isUsedByUi ? Changes::ui : Changes::world);
}

// The lambdas hold a reference, so the material must be alive whenever they run. SetFloat zeroes
// the other three components, so this suits single floats.
Tween TweenFloat(Material& material, PropertyId id, float end, float seconds) {
    return Tween::To(
        material, [&material, id] { return material.GetFloat(id); },
        [&material, id](float value) { material.SetFloat(id, value); }, end, seconds);
}

Tween TweenColor(Material& material, Color end, float seconds) {
    return Tween::To(
        material, [&material] { return material.color(); }, [&material](Color color) { material.SetColor(color); }, end,
        seconds);
}

}  // namespace Tessarune
