#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandlers.h"

namespace Tessarune::Coloring {

class FinishScreenManager;

/// The sheet of next pictures, which the player pulls up. While it is down its handle bounces now and then as a hint.
/// Its pivot is on its top edge. It cannot be moved before the finish screen has first come to rest.
class NextPicturesPanel : public Component, public DragHandler {
public:
    Handle<FinishScreenManager> finishScreenManager;
    /// Marks where its top edge goes, unless it is too tall for that and takes the whole screen.
    Handle<UiRect> showingPosition;
    Handle<Canvas> canvas;
    Handle<Graphic> arrow;
    Handle<UiRect> holder;
    Handle<GridLayout> previewsGrid;
    float timeToMovePanel = 0.6f;
    float timeBettweenShake = 5;

    bool wasPanelShown() const { return _wasPanelShown; }

    /// Takes its present place as the down place. Only the first call counts.
    void Init();
    void ShowPanel();
    void HidePanel();
    void HidePanelImmediately();
    /// A tap on the handle.
    void TogglePanel();

    void DoShake();
    void StopShake();
    void SetPreviewsGridForTablet(int columns);

    void OnCreated() override;
    void OnEnabled() override { DoShake(); }
    void OnStart() override;
    void OnDisabled() override { StopShake(); }

    bool WantsDrag(Vec2 /*move*/) const override { return _wasInitialized; }
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    Routine Shake_Co();
    void FadeArrow(float alpha, float seconds);
    void GoTo(bool isUp);

    Vec2 _initLocalPos{0, 0};
    Vec2 _initHolderAnchPos{0, 0};
    // Screen pixels
    Vec2 _initPos{0, 0};
    Vec2 _startPos{0, 0};
    float _dragThreshold = 0;
    float _targetPosY = 0;

    bool _wasPanelShown = false;
    bool _wasInitialized = false;
};

}  // namespace Tessarune::Coloring
