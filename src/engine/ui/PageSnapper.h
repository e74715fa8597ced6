#pragma once

#include "engine/ui/RecyclingView.h"

namespace Tessarune {

/// Never lets a sideways list rest between two pages: let go, it glides on the way it was flicked, or else to the
/// nearest page.
class PageSnapper : public Component {
public:
    Handle<RecyclingView> pager;
    float glideSeconds = 0.35f;
    /// Canvas units a second.
    float flickSpeed = 500;

    void OnUpdate() override;
};

}  // namespace Tessarune
