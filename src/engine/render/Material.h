#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Owner.h"
#include "engine/render/Texture.h"

namespace Tessarune {

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class PropertyId : int {};

/// The same id for the same name throughout the run. Safe in static initialisers.
PropertyId ShaderProperty(std::string_view name);

/// How a material is drawn with its present values.
struct ShaderPass {
    /// Compiled in as VARIANT. A software rasteriser pays for every branch, so common cases get lean variants.
    int variant = 0;
    bool isVisible = true;
    /// Covers every pixel of its mesh, so it needs no blending and hides what is beneath.
    bool isOpaque = false;
    bool usesTexture = false;
};

/// A mesh shader: a file in assets/shaders/ and its properties. It must outlive its materials; make it a static.
///
/// The file holds both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT` (see flat.glsl). The vertex stage defines
/// `void shade(vec2 uv)`, where each property is readable by its name; it passes on what the fragment stage needs.
/// The fragment stage writes a premultiplied `outColor` and may sample the material's texture as `uTexture`, whose top
/// row is at v = 0. Meshes at the same z with the same variant and texture are one draw call.
struct Shader {
    struct Property {
        std::string name;
        /// 1 for a float, up to 4 for a vector or colour.
        int components = 4;
        Vec4 initial{0, 0, 0, 0};
    };

    std::string file;
    /// Packed in this order into at most eight vec4s; none straddles two.
    std::vector<Property> properties;
    /// Without one, a material is drawn blended with variant 0.
    ShaderPass (*choosePass)(const Material&) = nullptr;

    /// The material's colour and nothing else.
    static const Shader& Flat();
};

/// Named values for a shader, with at most one texture. A property that was never set reads as the shader's initial
/// value, or zero. Tweens of its values take the material as their target.
class Material : public Owner {
public:
    static MaterialPtr Create(const Shader& shader = Shader::Flat());
    MaterialPtr Clone() const;

    const Shader& shader() const { return *_shader; }

    Vec4 GetVector(PropertyId id) const;
    void SetVector(PropertyId id, Vec4 value);
    float GetFloat(PropertyId id) const { return GetVector(id).x; }
    void SetFloat(PropertyId id, float value) { SetVector(id, {value, 0, 0, 0}); }
    Color GetColor(PropertyId id) const { return Color::FromVector(GetVector(id)); }
    void SetColor(PropertyId id, Color color) { SetVector(id, color.ToVector()); }
    bool Has(PropertyId id) const;

    /// The main colour, "_Color".
    Color color() const;
    void SetColor(Color color);

    const TexturePtr& texture() const { return _texture; }
    void SetTexture(TexturePtr texture);

    /// Differs after every change, and between any two materials.
    std::uint64_t version() const { return _version; }

private:
    friend class UiImage;

    explicit Material(const Shader& shader);
    void NoteChange();

    const Shader* _shader;
    std::vector<std::pair<PropertyId, Vec4>> _values;
    TexturePtr _texture;
    std::uint64_t _version = 0;
    bool _isUsedByUi = false;
};

class Tween;
Tween TweenFloat(Material& material, PropertyId id, float end, float seconds);
Tween TweenColor(Material& material, Color end, float seconds);

}  // namespace Tessarune
