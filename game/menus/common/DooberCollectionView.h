#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "engine/ui/UiFwd.h"
#include "game/core/pools/SceneObjectPool.h"
#include "game/menus/common/DooberAnimationParams.h"
#include "game/menus/common/DooberViewBase.h"
#include "game/menus/types/DooberViewType.h"
#include "kit/core/MainLoop.h"

namespace Game::Menus {

// The doober canvas's icons: one pool of views per view type, one flight
// started per icon of a request. The canvas, its rectangle and the main
// camera are kept per engine, for the views and for the space conversion.
class DooberCollectionView final : public engine::MonoBehaviour {
public:
    using Pool = SceneObjectPool<DooberViewBase>;

    // What the views read of the collection, one per engine.
    struct Shared final : kit::LoopService {
        explicit Shared(kit::MainLoop&) {}
        engine::Ref<engine::Canvas> DooberCanvas;
        engine::Ref<engine::Camera> MainCam;
        engine::Ref<engine::RectTransform> CanvasRect;
    };

    // Template data: one view template per view type.
    std::vector<engine::Ref<DooberViewBase>> _dooberViewTypes;

    // The canvas above the collection of the engine the object lives in.
    static engine::Canvas* DooberCanvas(const engine::Component& any);
    // The request's start and end in the canvas's screen space.
    static std::pair<engine::Vector3, engine::Vector3> GetTranslatedScreenPositions(const engine::Component& any,
                                                                                  const DooberAnimationParams& data);
    // "doober_" and the view type's name: what a pulled view is called.
    static std::string PoolItemName(DooberViewType type);

    // Starts every icon of the request in this frame; they take their turns.
    void TriggerDoobers(const DooberAnimationParams& data);
    bool GetDooberPoolByType(DooberViewType type, Pool*& pool);

protected:
    void Start() override;
    void OnEnable() override;

private:
    void BuildPools();

    engine::Transient<bool> _poolsBuilt;
    engine::Transient<engine::Ref<engine::Transform>> _dooberContainer;
    engine::Transient<std::map<DooberViewType, Pool>> _dooberTypesMap;
};

} // namespace Game::Menus
