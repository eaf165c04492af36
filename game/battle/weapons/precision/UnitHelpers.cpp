/*
 * Measures a unit's box by carrying corner points from each part's space through the world into
 * the unit's, then folding them into a running minimum and maximum. The Return functions normally
 * look in the cache by unit type first; the Calculate functions do the measuring and never touch
 * it. Collider and mesh boxes share the same helpers but are stored in separate dictionaries. When
 * nothing was measured the size comes out infinite, which IsEmpty recognises and which keeps the
 * box from being stored.
 */
#include "game/battle/weapons/precision/UnitHelpers.h"

#include <cmath>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/IHaveColliders.h"

namespace Game::Weapons {
namespace {

constexpr float Largest = 3.4028235e38f;

// The running minimum and maximum of a box being measured.
struct Extent {
    // Starts inside out, so the first finite corner taken replaces the start value on every axis.
    engine::Vector3 min{Largest};
    engine::Vector3 max{-Largest};

    void TakeMin(engine::Vector3 point) { min = glm::min(min, point); }
    void TakeMax(engine::Vector3 point) { max = glm::max(max, point); }
    // Corners (-2, -1, -10) and (2, 1, 10) give centre 0 and size (4, 2, 20). With no corner taken
    // the centre is still 0, but each size is -Largest - Largest, which overflows to minus
    // infinity; IsEmpty depends on that.
    UnitHelpers::LocalBoundData Result() const { return {(max + min) / 2.0f, max - min}; }
};

// The collider's own corners, by its kind; false for a kind that is not
// measured (or a mesh collider without its mesh).
bool LocalCorners(const engine::Collider& collider, engine::Vector3& min, engine::Vector3& max) {
    if (const auto* capsule = dynamic_cast<const engine::CapsuleCollider*>(&collider)) {
        engine::Vector3 half(capsule->radius());
        // The direction serves as an axis index, so it has to be 0, 1 or 2. Radius 0.5, height 4
        // and direction 2 give the half size (0.5, 0.5, 2).
        half[capsule->direction()] = capsule->height() / 2.0f;
        min = capsule->center() - half;
        max = capsule->center() + half;
        return true;
    }
    if (const auto* box = dynamic_cast<const engine::BoxCollider*>(&collider)) {
        min = box->center() - box->size() / 2.0f;
        max = box->center() + box->size() / 2.0f;
        return true;
    }
    if (const auto* mesh = dynamic_cast<const engine::MeshCollider*>(&collider)) {
        if (mesh->sharedMesh() == nullptr) {
            return false;
        }
        min = mesh->sharedMesh()->bounds().min();
        max = mesh->sharedMesh()->bounds().max();
        return true;
    }
    if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(&collider)) {
        min = sphere->center() - engine::Vector3(sphere->radius());
        max = sphere->center() + engine::Vector3(sphere->radius());
        return true;
    }
    // Here min and max are still as the caller set them, so they mean something only after a true
    // result.
    return false;
}

// From a part's space through the world into the target's.
engine::Vector3 IntoTarget(const engine::Transform& part, const engine::Transform& target, engine::Vector3 point) {
    // The unit's own position and rotation cancel out, so the box does not depend on where the
    // unit stands. For a part at (0, 1, 2) scaled by 2, the point (0, -2, -3) becomes (0, -3, -4).
    return target.InverseTransformPoint(part.TransformPoint(point));
}

std::vector<engine::MeshFilter*> MeshFiltersBelow(const Units::CoreGameUnit& unit) {
    const engine::GameObject* object = unit.SceneObject();
    return object != nullptr ? object->GetComponentsInChildren<engine::MeshFilter>(true)
                             : std::vector<engine::MeshFilter*>{};
}

} // namespace

UnitHelpers::Cache* UnitHelpers::CurrentCache() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    // Looked up on each call, so the answer follows whichever loop is current.
    return loop != nullptr ? &loop->Service<Cache>() : nullptr;
}

bool UnitHelpers::IsEmpty(const LocalBoundData& data) {
    // Nothing measured leaves the minimum above the maximum by more than the
    // float range holds.
    return !(std::isfinite(data.Size.x) && std::isfinite(data.Size.y) && std::isfinite(data.Size.z));
}

UnitHelpers::LocalBoundData UnitHelpers::ReturnUnitColliderBoundData(const Units::IGameUnit& unit) {
    return ReturnUnitColliderBoundData(unit, CurrentCache());
}

UnitHelpers::LocalBoundData UnitHelpers::ReturnUnitColliderBoundData(const Units::IGameUnit& unit, Cache* cache) {
    return CachedColliderBox(unit, unit.UnitType(), cache);
}

UnitHelpers::LocalBoundData UnitHelpers::ReturnUnitColliderBoundData(const Units::CoreGameUnit& unit) {
    return CachedColliderBox(unit, unit.UnitType(), CurrentCache());
}

UnitHelpers::LocalBoundData UnitHelpers::CachedColliderBox(const IHaveColliders& unit, UnitType type, Cache* cache) {
    if (cache != nullptr) {
        // A hit answers before the unit's colliders are looked at, so a later change to them does
        // not show. The box is copied out, and no caller holds a pointer into the dictionary.
        if (const LocalBoundData* cached = cache->UnitColliderBoundDataDictionary.Find(type)) {
            return *cached;
        }
    }
    const LocalBoundData measured = CalculateColliderBoundData(unit, false);
    if (cache != nullptr && !IsEmpty(measured)) {
        cache->UnitColliderBoundDataDictionary.TryAdd(type, measured);
    }
    return measured;
}

UnitHelpers::LocalBoundData UnitHelpers::ReturnUnitMeshBoundData(const Units::CoreGameUnit& unit,
                                                                 bool forceCalculation) {
    Cache* cache = CurrentCache();
    const UnitType type = unit.UnitType();
    // Forcing skips only the lookup. The TryAdd below still runs, so a forced call for a type with
    // no box yet fills the cache too.
    if (cache != nullptr && !forceCalculation) {
        if (const LocalBoundData* cached = cache->UnitMeshBoundDataDictionary.Find(type)) {
            return *cached;
        }
    }
    const engine::Transform* target = unit.Transform();
    if (target == nullptr) {
        // An untouched Extent gives the empty box, so a missing transform looks to the caller just
        // like a unit with no meshes.
        return Extent{}.Result();
    }
    const std::vector<engine::MeshFilter*> filters = MeshFiltersBelow(unit);
    const LocalBoundData measured = CalculateUnitMeshBoundData(*target, filters);
    if (cache != nullptr && !IsEmpty(measured)) {
        cache->UnitMeshBoundDataDictionary.TryAdd(type, measured);
    }
    return measured;
}

UnitHelpers::LocalBoundData UnitHelpers::CalculateColliderBoundData(const IHaveColliders& unit,
                                                                    bool includeTriggers) {
    const engine::Transform* target = unit.Transform();
    if (target == nullptr) {
        return Extent{}.Result();
    }
    const std::vector<engine::Collider*>& colliders = unit.Colliders();
    return CalculateColliderBoundData(*target, colliders, includeTriggers);
}

UnitHelpers::LocalBoundData UnitHelpers::CalculateColliderBoundData(const engine::Transform& target,
                                                                    std::span<engine::Collider* const> colliders,
                                                                    bool includeTriggers) {
    Extent extent;
    for (const engine::Collider* collider : colliders) {
        if (collider == nullptr || (!includeTriggers && collider->isTrigger())) {
            continue;
        }
        engine::Vector3 min{0.0f};
        engine::Vector3 max{0.0f};
        if (!LocalCorners(*collider, min, max)) {
            continue;
        }
        // A collider may sit on a child object, so its corners go through its own transform, not
        // the unit's.
        const engine::Transform& part = *collider->transform();
        extent.TakeMin(IntoTarget(part, target, min));
        extent.TakeMax(IntoTarget(part, target, max));
    }
    return extent.Result();
}

UnitHelpers::LocalBoundData UnitHelpers::CalculateUnitMeshBoundData(const engine::Transform& target,
                                                                    std::span<engine::MeshFilter* const> meshFilters) {
    Extent extent;
    for (const engine::MeshFilter* filter : meshFilters) {
        // The order matters: the filter must be known to be non-null before its mesh and its
        // object are read.
        if (filter == nullptr || filter->sharedMesh() == nullptr || !filter->gameObject()->activeInHierarchy()) {
            continue;
        }
        const auto* renderer = filter->GetComponent<engine::MeshRenderer>();
        if (renderer == nullptr || !renderer->enabled()) {
            continue;
        }
        const engine::Bounds& bounds = filter->sharedMesh()->bounds();
        const engine::Transform& part = *filter->transform();
        const engine::Vector3 first = IntoTarget(part, target, bounds.min());
        const engine::Vector3 second = IntoTarget(part, target, bounds.max());
        // A turned part can swap its corners. A unit cube scaled by 2 at z = 8 and turned half
        // round about y gives first = (1, -1, 9) and second = (-1, 1, 7); taking both for both
        // ends yields (-1, -1, 7) to (1, 1, 9).
        for (engine::Vector3 corner : {first, second}) {
            extent.TakeMin(corner);
            extent.TakeMax(corner);
        }
    }
    return extent.Result();
}

} // namespace Game::Weapons
