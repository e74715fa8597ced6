#pragma once

#include "engine/render/Material.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace Tessarune {

/// A corner radius that makes a circle or a pill of any rectangle.
inline constexpr float kFullyRound = 1e6f;

struct Shadow {
    Color color = kClear;
    float blur = 0;
    Vec2 offset{0, 0};

    bool operator==(const Shadow&) const = default;
};

/// A box, a texture or an icon, in the graphic's colour. Corners, rings and shadows are computed, so a box keeps its
/// shape at any size and needs no sliced bitmap.
class UiImage : public Graphic {
public:
    enum class Direction { Down, Right, DownRight };
    enum class Fit { Stretch, Cover, Contain };
    /// Bar shortens the box and keeps its round ends; the other two cut it off.
    enum class FillMethod { Bar, Horizontal, Vertical };

    UiImage& SetCornerRadius(float radius);
    /// Draws only a ring of this thickness.
    UiImage& SetRing(float thickness);
    /// Blurs the edge, for glows.
    UiImage& SetSoftness(float softness);
    UiImage& SetShadow(Shadow shadow);
    /// A line just inside the edge, over the rest.
    UiImage& SetOutline(Color color, float thickness);
    /// Multiplies the colour.
    UiImage& SetGradient(Color from, Color to, Direction direction = Direction::Down);

    const TexturePtr& texture() const { return _texture; }
    UiImage& SetTexture(TexturePtr texture);
    UiImage& SetFit(Fit fit);

    /// A Material icon by name, as large as the rectangle's shorter side. Empty goes back to the box.
    const std::string& icon() const { return _icon; }
    UiImage& SetIcon(std::string name);

    /// From 0 to 1, from the left or the bottom.
    float fillAmount() const { return _fillAmount; }
    UiImage& SetFillAmount(float amount);
    UiImage& SetFillMethod(FillMethod method);

    /// Drives the look through a material's values, whatever its shader: "_ColorFrom" and "_ColorTo" replace the
    /// gradient's colours, and "_DissolveAmount" the fill amount. Images with different materials still batch.
    const MaterialPtr& material() const { return _material; }
    UiImage& SetMaterial(MaterialPtr material);

    void Paint(Painter& painter, const Rect& bounds) override;

private:
    template <class T>
    UiImage& Assign(T& field, const T& value) {
        Changes::Assign(Changes::ui, field, value);
        return *this;
    }

    std::array<Color, 4> CornerColors() const;

    float _cornerRadius = 0;
    float _ring = 0;
    float _softness = 0;
    Shadow _shadow;
    Color _outlineColor = kClear;
    float _outline = 0;
    Color _gradientFrom = kWhite;
    Color _gradientTo = kWhite;
    Direction _direction = Direction::Down;
    TexturePtr _texture;
    Fit _fit = Fit::Stretch;
    std::string _icon;
    TextLayout _iconLayout;
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Bar;
    MaterialPtr _material;
};

}  // namespace Tessarune
