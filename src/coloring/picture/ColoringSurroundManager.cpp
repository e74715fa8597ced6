/*
 * Lays out what surrounds a picture and takes it away again before the next one. Init clears
 * first, then places the bars, shadow, back and rasters; the back picture and the rasters arrive
 * later, through routines that ClearSurrounds stops. The bars share one material, so its colour
 * alone shows or hides them all. Asset keys come from the session's item and not from the one
 * given to Init, so both must stand for the same picture.
 */
#include "coloring/picture/ColoringSurroundManager.h"

#include "coloring/ColoringConsts.h"
#include "core/session/GameSessionData.h"
#include "engine/tween/Tween.h"

namespace Tessarune::Coloring {
namespace {

/// Half of every picture's longer side.
constexpr float kPictureEdge = 5;
constexpr float kBoundZ = -15;
/// A bar is this much longer than the side that it covers.
constexpr float kBoundOverhang = 1.1f;
// Added to width and height alike: a 10 by 7.5 picture gets a 10.4 by 7.9 shadow.
constexpr float kShadowGrowth = 0.4f;

// Shares of the final screen's time: the shadow is gone at 0.1 + 0.75 = 0.85 of it, and the bars
// are full at 0.5.
constexpr float kShadowFadeDelay = 0.1f * ColoringConsts::ShowingFinalScreenTime;
constexpr float kShadowFadeSeconds = 0.75f * ColoringConsts::ShowingFinalScreenTime;
constexpr float kBoundsFadeSeconds = 0.5f * ColoringConsts::ShowingFinalScreenTime;

std::string KeyOfSessionPicture(std::string_view ending) {
    return fmt::format("{}/{}{}", GameSessionData::CollectionId, GameSessionData::Item->itemName, ending);
}

}  // namespace

void ColoringSurroundManager::Init(Vec2 pictureSize, const Item& item) {
    imgSize = pictureSize;
    Log::Warning("pictureSize = ({:.2f}, {:.2f})", imgSize.x, imgSize.y);
    // Must come before the setters, since it stops all routines and would abandon the loads that
    // they start.
    ClearSurrounds();
    SetBounds(imgSize.x, imgSize.y, item.offset);
    SetShadow(imgSize.x, imgSize.y);
    SetBack(imgSize.x, imgSize.y, item);
    SetRasterBack(item);
    SetRasterFront(imgSize.x, imgSize.y, item);
}

void ColoringSurroundManager::ClearSurrounds() {
    // Abandons the loads that are still under way.
    StopAllRoutines();
    HasBackImage = false;
    // Also kills a fade of the bars' material, which would otherwise go on and show the next
    // picture's bars.
    RefreshBounds();
    for (const Handle<SceneObject>& bound : std::exchange(_currentBound, {})) {
        if (bound) bound->DestroyNow();
    }
    // The shadow and the plain back are hidden by a zero size and stay active; the back picture is
    // deactivated, and SetBack has to activate it again.
    if (shadow) shadow->SetSize({0, 0});
    if (backColorMeshRenderer) backColorMeshRenderer->object().SetLocalScale(0);
    if (backSvgRenderer) {
        backSvgRenderer->object().SetActive(false);
        backSvgRenderer->SetPicture(nullptr);
    }
    if (rasterBackTexture) rasterBackTexture->SetTexture(nullptr);
    if (rasterFrontTexture) rasterFrontTexture->SetTexture(nullptr);
}

void ColoringSurroundManager::SetBounds(float width, float height, float offset) {
    if (!boundTemplate) return;
    if (width < height) SetVerticalBounds(width, height, offset);
    if (width > height) SetHorizontalBounds(width, height, offset);
}

// The two bars leave a square as wide as the picture, with its centre at the offset. For 7.5 by 10
// and an offset of 1, top is 0.25 and bottom 2.25; the bars cover 4.75 to 5 and -5 to -2.75, and
// the gap of 7.5 is centred on 1. An offset beyond half the difference of the sides, here 1.25,
// would make one bar's size negative.
void ColoringSurroundManager::SetVerticalBounds(float width, float height, float offset) {
    const float top = (height - width) / 2 - offset;
    const float bottom = (height - width) / 2 + offset;
    AddBound({0, kPictureEdge - top / 2}, {kBoundOverhang * width, top});
    AddBound({0, bottom / 2 - kPictureEdge}, {kBoundOverhang * width, bottom});
}

// The same along x, where a positive offset widens the left bar: 10 by 6 with an offset of 1 gives
// 3 on the left and 1 on the right, and a gap from -2 to 4.
void ColoringSurroundManager::SetHorizontalBounds(float width, float height, float offset) {
    const float left = (width - height) / 2 + offset;
    const float right = (width - height) / 2 - offset;
    AddBound({left / 2 - kPictureEdge, 0}, {left, kBoundOverhang * height});
    AddBound({kPictureEdge - right / 2, 0}, {right, kBoundOverhang * height});
}

void ColoringSurroundManager::AddBound(Vec2 position, Vec2 scale) {
    MeshRenderer& bound = boundTemplate.Instantiate(object());
    bound.SetMaterial(_boundsMaterial);
    bound.object().SetLocalScale(scale);
    bound.object().SetPosition({position, kBoundZ});
    _currentBound.emplace_back(bound.object());
}

void ColoringSurroundManager::SetShadow(float width, float height) {
    if (!shadow) return;
    // HideShadow leaves the alpha at 0, so a new picture needs the colour set again.
    shadow->SetColor(kWhite);
    shadow->SetSize(Vec2(width, height) + kShadowGrowth);
}

void ColoringSurroundManager::SetBack(float width, float height, const Item& item) {
    // An image back without a renderer for it falls back to the plain colour, and HasBackImage
    // stays false.
    if (!item.backIsImage || !backSvgRenderer) return SetBackColor(width, height, item);
    HasBackImage = true;
    backSvgRenderer->object().SetActive(true);
    backSvgRenderer->object().SetLocalScale(1);
    StartRoutine(LoadBackPicture());
}

void ColoringSurroundManager::SetBackColor(float width, float height, const Item& item) {
    if (!backColorMeshRenderer) return;
    BackColor = item.backColor();
    // Drops whatever alpha the item's colour has and takes black's.
    BackColor.a = kBlack.a;
    backColorMeshRenderer->object().SetLocalScale({width, height});
    backColorMeshRenderer->material()->SetColor(BackColor);
}

void ColoringSurroundManager::SetRasterBack(const Item& item) {
    if (!item.rasterBack || !rasterBackTexture) return;
    rasterBackTexture->SetSize(imgSize);
    StartRoutine(LoadRaster(rasterBackTexture, "_raster_back.png"));
}

void ColoringSurroundManager::SetRasterFront(float width, float height, const Item& item) {
    if (!item.rasterFront || !rasterFrontTexture) return;
    constexpr float kHundredths = 100;
    // Rounds each side to two decimals, so 7.499 becomes 7.5; the raster back takes the size
    // unrounded.
    rasterFrontTexture->SetSize(glm::round(Vec2(width, height) * kHundredths) / kHundredths);
    StartRoutine(LoadRaster(rasterFrontTexture, "_raster_front.png"));
}

Routine ColoringSurroundManager::LoadBackPicture() {
    const auto load = GetAssets().LoadPicture(KeyOfSessionPicture("_back.asset"));
    const PicturePtr picture = co_await load;
    backSvgRenderer->SetPicture(picture);
}

// The ending is held by value because the routine outlives the call that starts it. The sprite
// must not be empty, which both callers check first.
Routine ColoringSurroundManager::LoadRaster(Handle<SpriteRenderer> sprite, std::string ending) {
    const auto load = GetAssets().LoadTexture(KeyOfSessionPicture(ending));
    const TexturePtr texture = co_await load;
    sprite->SetTexture(texture);
}

void ColoringSurroundManager::SetActiveRasterBackTexture(bool active) {
    if (rasterBackTexture) rasterBackTexture->object().SetActive(active);
}

void ColoringSurroundManager::RefreshBounds() {
    KillTweens(*_boundsMaterial);
    _boundsMaterial->SetColor(kClear);
}

void ColoringSurroundManager::StartSurrounds() {
    RefreshBounds();
    if (!shadow) return;
    // A fade left over from HideShadow would overwrite the white on its next step.
    KillTweens(*shadow);
    shadow->SetColor(kWhite);
}

void ColoringSurroundManager::FinishSurrounds() {
    HideShadow();
    ShowBounds();
}

void ColoringSurroundManager::HideShadow() {
    if (!shadow) return;
    SpriteRenderer& sprite = *shadow;
    // Only the alpha changes, as the target is the colour at the time of the call. The tween
    // belongs to the sprite, which lets StartSurrounds kill it.
    Tween::To(
        sprite, [&sprite] { return sprite.color(); }, [&sprite](Color color) { sprite.SetColor(color); },
        sprite.color().WithAlpha(0), kShadowFadeSeconds)
        .SetDelay(kShadowFadeDelay);
}

void ColoringSurroundManager::ShowBounds() {
    TweenColor(*_boundsMaterial, kWhite, kBoundsFadeSeconds);
}

}  // namespace Tessarune::Coloring
