#pragma once

#include "core/carousel/ScrollSnapBase.h"

namespace Tessarune::Common {

/// On a carousel's scrollbar: holds the glide back while the bar is held, and snaps to a page when it is let go.
class ScrollSnapScrollbarHelper : public Component, public PressHandler, public DragHandler {
public:
    Handle<ScrollSnapBase> ss;

    void OnPointerDown(const Pointer&) override { Take(); }
    void OnPointerUp(const Pointer&) override { Release(); }
    void OnBeginDrag(const Pointer&) override { Take(); }
    void OnEndDrag(const Pointer&) override { Release(); }
    void OnDrag(const Pointer&) override {
        if (ss) ss->CurrentPage();
    }

private:
    void Take() {
        if (!ss) return;
        ss->SetLerp(false);
        ss->StartScreenChange();
    }
    void Release() {
        if (!ss) return;
        ss->SetLerp(true);
        ss->ChangePage(ss->CurrentPage());
    }
};

}  // namespace Tessarune::Common
