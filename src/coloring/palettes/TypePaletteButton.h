#pragma once

#include "coloring/palettes/Palettes.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"

namespace Tessarune::Coloring {

/// The look of one palette type's tab, beside a Button and a background image on the same object. On a phone the
/// My colors tab has room for its label only while it is selected; that tab needs a LayoutElement too.
class TypePaletteButton : public Component {
public:
    static constexpr float timeToSwitch = 0.25f;
    static constexpr float kMyColorsPhoneWidth = 240;

    PaletteType type = PaletteType::None;
    /// Shown in place of the first icon while the tab is selected. Optional.
    Handle<UiImage> icon2;
    Color32 selectedButtonColor;
    Color32 deselectedButtonColor;
    Color32 selectedTextColor{145, 71, 147, 255};
    Color32 deselectedTextColor{159, 159, 159, 255};

    void Select() { Show(true); }
    void Deselect() { Show(false); }

    void OnCreated() override;
    void OnStart() override;

private:
    void Show(bool selected);

    Handle<UiImage> _image;
    Handle<UiImage> _icon;
    Handle<Label> _text;
    bool _isTablet = false;
};

}  // namespace Tessarune::Coloring
