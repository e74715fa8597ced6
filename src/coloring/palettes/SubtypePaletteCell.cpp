/*
 * Animates one cell between its wide, labelled look and its narrow one, and slides it sideways.
 * Width and position run as separate tweens, so a cell can resize while it moves, and a new
 * request stops the running tween of its kind.
 */
#include "coloring/palettes/SubtypePaletteCell.h"

#include "core/audio/SoundsVibroManager.h"
#include "core/utils/DeviceUtils.h"
#include "engine/tween/Motion.h"

namespace Tessarune::Coloring {
namespace {

// A tablet stretches the whole strip sideways; these undo that for what must keep its shape.
constexpr Vec2 kTabletTextScale{0.75f, 1};
constexpr Vec2 kTabletTextureScale{1, 1.5f};

}  // namespace

void SubtypePaletteCell::OnStart() {
    if (!DeviceUtils::IsTablet()) return;
    (textOutline ? textOutline : text)->object().SetLocalScale(kTabletTextScale);
    if (isTexture) rectImage->object().Child(0).SetLocalScale(kTabletTextureScale);
}

void SubtypePaletteCell::AddListenerOnClick(std::function<void(int)> listener) {
    buttonImage->onClick.Add(*this, [this, listener = std::move(listener)] {
        PlayClickSound();
        listener(_id);
    });
}

void SubtypePaletteCell::Show(bool selected) {
    _resizing.Kill();
    // Measured from the size at creation, not the present one, so interrupted tweens do not add
    // up. With a Growth of 200, a picture created 150 wide goes to 350 and back to 150.
    _resizing = TweenSizeDelta(*rectImage, _initImageSize + Vec2(selected ? Growth() : 0, 0), timeToSwitch);
    for (const Handle<Label>& label : {text, textOutline}) {
        if (!label) continue;
        KillTweens(*label);
        TweenAlpha(*label, selected ? 1 : 0, timeToSwitch);
    }
}

void SubtypePaletteCell::MoveTo(float x) {
    _moving.Kill();
    _moving = TweenLocalX(rectImage->object(), x, timeToSwitch);
}

}  // namespace Tessarune::Coloring
