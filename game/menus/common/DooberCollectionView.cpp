/*
 * Turns one request into a number of flying icons: it finds the pool of the requested view type,
 * pulls a view per icon and takes each back when its flight reports its end. The pools are built
 * once, by Start or by the first request, whichever comes first. The canvas, its rectangle and the
 * main camera sit in a service of the engine, which the static methods reach through any
 * component. The rectangle is filled in by TriggerDoobers, so world points can be converted only
 * after a request has come in.
 */
#include "game/menus/common/DooberCollectionView.h"

#include <string_view>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "kit/core/Log.h"

namespace Game::Menus {

namespace {

std::string_view ViewTypeName(DooberViewType type) {
    switch (type) {
    case DooberViewType::LegacyRewardDoober:
        return "LegacyRewardDoober";
    case DooberViewType::TrophyCrateDoober:
        return "TrophyCrateDoober";
    case DooberViewType::TrophyMissionDoober:
        return "TrophyMissionDoober";
    case DooberViewType::TrophyAmmoDoober:
        return "TrophyAmmoDoober";
    }
    // Reached only by a number outside the enum; the switch covers its four values.
    return "Unknown";
}

DooberCollectionView::Shared& SharedOf(const engine::Component& any) {
    return any.gameObject()->engine().Service<DooberCollectionView::Shared>();
}

// A screen point in the canvas rectangle's local space.
engine::Vector3 ToCanvas(const DooberCollectionView::Shared& shared, engine::Vector3 world) {
    engine::Camera* camera = shared.MainCam.Get();
    engine::RectTransform* canvasRect = shared.CanvasRect.Get();
    if (!camera || !canvasRect) {
        // Without a camera or a canvas rectangle the point goes back unconverted.
        return world;
    }
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    engine::Vector2 local(0.0f);
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(canvasRect, engine::Vector2(screen.x, screen.y),
                                                                     local);
    // The depth is dropped, as the canvas is flat. A point straight ahead of the camera lands at
    // (0, 0) when the rectangle's origin is its centre.
    return engine::Vector3(local.x, local.y, 0.0f);
}

} // namespace

std::string DooberCollectionView::PoolItemName(DooberViewType type) {
    return "doober_" + std::string(ViewTypeName(type));
}

engine::Canvas* DooberCollectionView::DooberCanvas(const engine::Component& any) {
    return SharedOf(any).DooberCanvas.Get();
}

// Only the world end of a flight is converted; a screen end passes through as given. With
// WorldToUi that is the start, with UiToWorld the end.
std::pair<engine::Vector3, engine::Vector3>
DooberCollectionView::GetTranslatedScreenPositions(const engine::Component& any, const DooberAnimationParams& data) {
    const Shared& shared = SharedOf(any);
    switch (data.DooberSpace) {
    case DooberSpace::UiToUi:
        break;
    case DooberSpace::WorldToUi:
        return {ToCanvas(shared, data.StartPos), data.EndPos};
    case DooberSpace::UiToWorld:
        return {data.StartPos, ToCanvas(shared, data.EndPos)};
    }
    return {data.StartPos, data.EndPos};
}

void DooberCollectionView::Start() {
    BuildPools();
}

void DooberCollectionView::OnEnable() {
    // Taken again on each enable, so a main camera that changed in between is picked up then.
    SharedOf(*this).MainCam = engine::Camera::main();
}

void DooberCollectionView::BuildPools() {
    // Both Start and TriggerDoobers call this; the flag keeps the later call from adding the pools
    // again.
    if (*_poolsBuilt) {
        return;
    }
    *_poolsBuilt = true;
    *_dooberContainer = transform();
    for (const engine::Ref<DooberViewBase>& view : _dooberViewTypes) {
        DooberViewBase* viewTemplate = view.Get();
        if (!viewTemplate) {
            continue;
        }
        if (_dooberTypesMap->count(viewTemplate->_dooberViewType) != 0) {
            kit::Log::Error("DooberCollectionView: a second view template of the type " +
                            std::string(ViewTypeName(viewTemplate->_dooberViewType)) + "; no further pools are built");
            // Pools built so far stay in use. Templates of types A, B, A, C give pools for A and
            // B, and none for C.
            break;
        }
        _dooberTypesMap->emplace(viewTemplate->_dooberViewType, Pool(viewTemplate, transform()));
    }
    // Also reached after a repeated type, so the pools that were built still have their canvas.
    SharedOf(*this).DooberCanvas = GetComponentInParent<engine::Canvas>();
}

bool DooberCollectionView::GetDooberPoolByType(DooberViewType type, Pool*& pool) {
    auto found = _dooberTypesMap->find(type);
    // The address stays good while other types are added, because a std::map does not move its
    // entries.
    pool = found == _dooberTypesMap->end() ? nullptr : &found->second;
    return pool != nullptr;
}

void DooberCollectionView::TriggerDoobers(const DooberAnimationParams& data) {
    // A request may come in the frame the canvas was made, before its first
    // frame would have built the pools: its icons must fly all the same.
    BuildPools();
    Shared& shared = SharedOf(*this);
    if (engine::Canvas* canvas = shared.DooberCanvas.Get()) {
        shared.CanvasRect = canvas->GetComponent<engine::RectTransform>();
    }
    Pool* pool = nullptr;
    if (!GetDooberPoolByType(data.DooberType, pool)) {
        kit::Log::Error("Requested doober type was not registered as a pool object");
        // No flight starts, so the request's FirstDooberReceived is not called.
        return;
    }
    const std::string name = PoolItemName(data.DooberType);
    const DooberViewType type = data.DooberType;
    // The flights may outlast the collection or a view, so their callbacks hold references that
    // are checked on landing.
    engine::Ref<DooberCollectionView> self(this);
    for (int i = 0; i < data.Count; ++i) {
        DooberViewBase* view = pool->Pull(name);
        if (!view) {
            // The remaining icons are dropped; those already started fly on.
            return;
        }
        engine::Ref<DooberViewBase> flying(view);
        // The index tells each view its place in the request, as all of them start in the same
        // frame.
        view->AnimateDoober(data, i, [self, flying, type] {
            DooberCollectionView* collection = self.Get();
            DooberViewBase* done = flying.Get();
            Pool* home = nullptr;
            // The pool is looked up anew instead of captured, because it belongs to the collection
            // and goes with it.
            if (collection && done && collection->GetDooberPoolByType(type, home)) {
                home->Push(done);
            }
        });
    }
}

} // namespace Game::Menus
