#pragma once

#include <cstddef>
#include <span>

#include "engine/math/Bounds.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/PhysicsFwd.h"
#include "engine/render/RenderFwd.h"
#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/UnitType.h"
#include "kit/core/MainLoop.h"
#include "kit/dotnet/Dictionary.h"

namespace Game::Units {
class CoreGameUnit;
class IGameUnit;
} // namespace Game::Units

namespace Game::Weapons {

class IHaveColliders;

// A unit's box in its own space: from its colliders (where precision zones
// are measured) or from its visible meshes (where their markers may be
// drawn). Boxes are worked out once per unit type and kept for the engine's
// run: every unit of a type shares the first one's box, even where its
// colliders differ, so a hit costs one point transform and a few box tests.
class UnitHelpers {
public:
    static constexpr size_t CacheCapacity = 32;

    // A box in the unit's local space.
    class LocalBoundData {
    public:
        LocalBoundData() = default;
        LocalBoundData(engine::Vector3 localCenter, engine::Vector3 size)
            : LocalCenter(localCenter), Size(size), Bounds(localCenter, size) {}

        engine::Vector3 LocalCenter{0.0f};
        engine::Vector3 Size{0.0f};
        engine::Bounds Bounds;
    };

    // The two caches of one engine, by unit type.
    class Cache final : public kit::LoopService {
    public:
        explicit Cache(kit::MainLoop&) {}

        kit::Dictionary<UnitType, LocalBoundData> UnitColliderBoundDataDictionary{CacheCapacity};
        kit::Dictionary<UnitType, LocalBoundData> UnitMeshBoundDataDictionary{CacheCapacity};
    };

    // The running engine's caches; null outside a running loop, where boxes
    // are worked out every time.
    static Cache* CurrentCache();

    // The box of the unit's non-trigger colliders, cached per unit type. A
    // unit without a collider to measure gives an empty box and caches
    // nothing, so the next unit of its type is measured instead.
    static LocalBoundData ReturnUnitColliderBoundData(const Units::IGameUnit& unit);
    static LocalBoundData ReturnUnitColliderBoundData(const Units::CoreGameUnit& unit);
    // The same through a cache the caller holds (the precision hook, per
    // damage request).
    static LocalBoundData ReturnUnitColliderBoundData(const Units::IGameUnit& unit, Cache* cache);
    // The box of the unit's visible meshes, cached per unit type; with
    // forceCalculation worked out again and answered, while the cache keeps
    // its first box.
    static LocalBoundData ReturnUnitMeshBoundData(const Units::CoreGameUnit& unit, bool forceCalculation = false);

    static LocalBoundData CalculateColliderBoundData(const IHaveColliders& unit, bool includeTriggers);
    // Capsules, boxes, mesh colliders (their mesh's box) and spheres, in the
    // target's local space: the minimum takes the transformed minimum
    // corners only, the maximum the transformed maximum corners only.
    static LocalBoundData CalculateColliderBoundData(const engine::Transform& target,
                                                     std::span<engine::Collider* const> colliders,
                                                     bool includeTriggers);
    // Of the filters given, those with a shared mesh on an active object
    // whose mesh renderer is enabled; both corners of each mesh's box count
    // for the minimum and the maximum.
    static LocalBoundData CalculateUnitMeshBoundData(const engine::Transform& target,
                                                     std::span<engine::MeshFilter* const> meshFilters);

    // Whether a box holds nothing measured (no collider or mesh counted).
    static bool IsEmpty(const LocalBoundData& data);

private:
    static LocalBoundData CachedColliderBox(const IHaveColliders& unit, UnitType type, Cache* cache);
};

} // namespace Game::Weapons
