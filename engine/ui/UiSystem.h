#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/ui/UiFwd.h"
#include "kit/core/MainLoop.h"

namespace engine {

// A layout component that the UI service checks once per canvas update for
// changes made by plain field writes (padding, spacing, fit modes, the
// preferred sizes of a layout element, the children it arranges).
class ILayoutWatcher {
public:
    virtual ~ILayoutWatcher() = default;
    // True when something that decides the layout changed since the last call
    // (the first call after enabling counts as a change).
    virtual bool PollLayoutChanges() = 0;
};

// One graphic in the order canvases draw them.
struct DrawItem {
    Graphic* graphic = nullptr;
    // The nearest canvas: the one whose ray caster can hit the graphic.
    const Canvas* canvas = nullptr;
    // The canvas whose sorting the graphic draws with.
    const Canvas* sortingCanvas = nullptr;
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    // Position in the whole draw order, 0 at the bottom.
    int drawIndex = 0;
    // Screen box around the graphic's rectangle (edges included), for a
    // quick miss before the exact test.
    Rect bounds;
};

// The UI of one engine: the open canvases, the per-frame canvas update
// (scalers, then the layout of whatever changed) and the draw order that
// pointer hits follow. Canvases update late in each frame, after every
// component's LateUpdate, and on demand before pointers are ray cast, the
// tree is dumped or an element is tapped, so those always see the current
// layout.
//
// Only what changed is redone. The engine's UI revision (Engine::UiRevision)
// grows when a rectangle moves, is resized, re-parented or re-ordered, and a
// canvas changes its sorting; canvases and graphics coming and going
// invalidate the draw order directly. An update that finds neither leaves the
// rectangles and the draw order as they are, so the second update of a frame
// (the event system's, then the late one) and every hit test after the first
// cost next to nothing.
class UiSystem : public kit::LoopService {
public:
    // After the components' and tasks' late updates.
    static constexpr int HookOrder = kit::PhaseOrder::Components + 500;

    explicit UiSystem(kit::MainLoop& loop);
    ~UiSystem() override;

    // Scalers, root canvas placement, pending layout; then every rectangle
    // under a canvas is brought in line with its parent.
    void UpdateCanvases();

    // Root canvases that are open (active and enabled), in draw order,
    // bottom first.
    std::vector<Canvas*> RootCanvases();
    // Every enabled graphic on an open canvas, bottom first (rebuilt when
    // canvases update or something asks for a fresh order).
    const std::vector<DrawItem>& DrawOrder();
    void InvalidateDrawOrder() { _drawOrderValid = false; }

    // The layout that `rect` takes part in is redone at the next update.
    void MarkLayoutForRebuild(RectTransform* rect);
    // Runs the layout with `rect` as its root now.
    void RebuildLayoutNow(RectTransform* rect);
    bool IsRebuildingLayout() const { return _inLayout; }
    // Layout passes and draw-order builds run so far (tests, benchmarks).
    int64_t LayoutRebuildCount() const { return _rebuilds; }
    int64_t DrawOrderBuildCount() const { return _drawOrderBuilds; }

    // Called by the components themselves.
    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void RegisterGraphic(Graphic* graphic);
    void UnregisterGraphic(Graphic* graphic);
    void RegisterLayout(UIBehaviour* component);
    void UnregisterLayout(UIBehaviour* component);
    // A rectangle's size, anchors or pivot changed outside a layout pass.
    void OnRectChanged(RectTransform* rect);

private:
    void FitRootCanvases();
    void RunPendingLayout();
    void RebuildRoot(RectTransform* root);
    void PollWatchers(bool markChanged);
    void BuildDrawOrder();
    uint64_t Revision() const;

    kit::MainLoop& _loop;
    kit::PhaseHook _hook;
    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<UIBehaviour>> _layoutComponents;
    // Enabled graphics by object, so the draw order is found without asking
    // every component of every object what it is.
    std::unordered_map<const GameObject*, std::vector<Ref<Graphic>>> _graphics;
    std::vector<Ref<RectTransform>> _dirty;
    std::vector<DrawItem> _drawOrder;
    bool _drawOrderValid = false;
    // The revision the draw order and the rectangles were last brought in
    // line with.
    uint64_t _drawRevision = 0;
    uint64_t _syncRevision = 0;
    bool _synced = false;
    bool _inLayout = false;
    bool _updating = false;
    int64_t _rebuilds = 0;
    int64_t _drawOrderBuilds = 0;
};

} // namespace engine
