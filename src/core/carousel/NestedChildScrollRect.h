#pragma once

#include "engine/ui/ScrollView.h"

namespace Tessarune::Common {

/// A scroll view inside another one. It declines every drag that starts the outer view's way, which then goes to the
/// outer view for its whole length, and takes all the others.
class NestedChildScrollRect : public ScrollView {
public:
    void OnCreated() override { _parentScroll = object().parent()->GetInParents<ScrollView>(); }

    bool WantsDrag(Vec2 move) const override {
        if (!_parentScroll) return true;
        if (_parentScroll->horizontal == _parentScroll->vertical) return false;
        const Vec2 way = glm::abs(move);
        return _parentScroll->horizontal ? way.x <= way.y : way.y <= way.x;
    }

private:
    Handle<ScrollView> _parentScroll;
};

}  // namespace Tessarune::Common
