/*
 * Puts the logo and the product name on two kinds of output: a row of canvas widgets, and a plate
 * of world objects on the share-only render layer. Both take the same logo file and the
 * application's product name. The plate's parts hang under one overlay object that the preview
 * manager keeps, so it can reach them together.
 */
#include "scenes/coloring/Wordmark.h"

#include "engine/base/Application.h"
#include "engine/render/Painter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldLabel.h"
#include "scenes/Widgets.h"

namespace Tessarune::Scenes {
namespace {

using namespace Theme;
using namespace Widgets;

constexpr const char* kLogoFile = "logo.png";

// On the share image, which runs from -1 to 1
constexpr Vec2 kPlateSize{0.36f, 0.088f};
constexpr float kPlateMargin = 0.04f;
constexpr float kPlateOpacity = 0.94f;
constexpr float kPlateLogoSide = 0.074f;
// Measured from the plate's centre. The logo covers -0.169 to -0.095 and the name -0.086 to 0.15,
// on a plate that runs from -0.18 to 0.18; change one of these sizes and the others need checking.
constexpr float kPlateLogoX = -0.132f;
constexpr Vec2 kPlateNameSize{0.236f, 0.06f};
constexpr float kPlateNameX = 0.032f;
/// Behind the camera's own place, and in front of everything that belongs to the picture.
constexpr float kPlateDepth = 2;

class Plate : public Renderable {
public:
    void Paint(Painter& painter) override {
        painter.DrawBox(
            {Rect::FromCenter({0, 0}, kPlateSize), Color(kSurface).WithAlpha(kPlateOpacity), kPlateSize.y / 2});
    }
};

template <class T>
T& AddShareOnly(SceneObject& parent, std::string name, Vec3 position) {
    auto& renderable = parent.AddChild(std::move(name)).Add<T>();
    renderable.object().SetLocalPosition(position);
    // Without this layer the part would not be limited to the share image, so each piece of the
    // plate is made through this function.
    renderable.SetRenderLayer(Coloring::RenderLayers::kShareOnly);
    return renderable;
}

}  // namespace

UiRect& AddWordmark(SceneObject& parent) {
    constexpr float kLogoSide = 110;
    SceneObject& row = AddRow(parent, "Wordmark", kSpaceS).object();
    AddImage(row, "Logo")
        .SetTexture(Texture::FromAsset(kLogoFile))
        .rect()
        .Place(Anchor::kCenter, {0, 0}, Vec2(kLogoSide));
    AddLabel(row, "Name", GetApplication().productName, kTitle.Sized(62).In(kVioletDeep));
    return row.rect().AlongBottom(kLogoSide);
}

void AddShareWordmark(Coloring::PreviewManager& preview) {
    preview.shareOverlay = preview.object().AddChild("ShareOverlay");
    // Gives (0.78, -0.916), which puts the plate's right edge at 0.96 and its lower edge at -0.96,
    // a margin of 0.04 from both sides of the corner.
    const Vec2 center = Vec2(1, -1) * (1 - kPlateMargin - kPlateSize / 2.0f);
    SceneObject& plate = AddShareOnly<Plate>(*preview.shareOverlay, "Wordmark", {center, kPlateDepth}).object();

    // The -1 is relative to the plate, so the logo and the name do not lie in the plate's own
    // plane.
    auto& logo = AddShareOnly<SpriteRenderer>(plate, "Logo", {kPlateLogoX, 0, -1});
    logo.SetTexture(Texture::FromAsset(kLogoFile));
    logo.SetSize(Vec2(kPlateLogoSide));

    auto& name = AddShareOnly<WorldLabel>(plate, "Name", {kPlateNameX, 0, -1});
    name.SetText(GetApplication().productName, FontFace::Display);
    name.SetSize(kPlateNameSize);
    name.SetColor(kVioletDeep);
}

}  // namespace Tessarune::Scenes
