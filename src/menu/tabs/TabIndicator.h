#pragma once

#include "engine/ui/Slider.h"

namespace Tessarune::Menu {

/// The strip's scrollbar, drawn as the mark under the current tab. Tabs differ in width, so its handle slides and
/// stretches from one to the next as the value goes from 0 to 1. It takes no input.
class TabIndicator : public Scrollbar {
public:
    /// The handle is narrower than its tab by this much on each side.
    float inset = 0;

    /// The handle's parent must begin at the same left edge as the tabs' container.
    void SetTabs(std::vector<Handle<UiRect>> tabs);

    void OnAttached() override {}

protected:
    void PlaceHandle() override;

private:
    std::vector<Handle<UiRect>> _tabs;
};

}  // namespace Tessarune::Menu
