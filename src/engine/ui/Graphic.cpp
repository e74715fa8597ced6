/*
 * Each helper gives Tween::To a getter and a setter for one value of the graphic, with the graphic
 * as the tween's target.
 */
#include "engine/ui/Graphic.h"

namespace Tessarune {

// This writes the whole colour, alpha included, so it contends with a TweenAlpha that runs on the
// same graphic; TweenRenderAlpha writes a separate value.
Tween TweenColor(Graphic& graphic, Color end, float seconds) {
    return Tween::To(
        graphic, [&graphic] { return graphic.color(); }, [&graphic](Color color) { graphic.SetColor(color); }, end,
        seconds);
}

Tween TweenAlpha(Graphic& graphic, float end, float seconds) {
    return Tween::To(
        graphic, [&graphic] { return graphic.color().a; }, [&graphic](float alpha) { graphic.SetAlpha(alpha); }, end,
        seconds);
}

Tween TweenRenderAlpha(Graphic& graphic, float end, float seconds) {
    return Tween::To(
        graphic, [&graphic] { return graphic.renderAlpha(); },
        [&graphic](float alpha) { graphic.SetRenderAlpha(alpha); }, end, seconds);
}

}  // namespace Tessarune
