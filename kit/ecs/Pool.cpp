/*
 * Keeps the per-entity flags and the count behind every typed pool, and tells the world when
 * membership changes. Adding takes two calls, with the slot made ready between them: BeginAdd only
 * decides and logs, EndAdd sets the flag and notifies. Del does both at once.
 */
#include "kit/ecs/Pool.h"

#include "kit/core/Log.h"
#include "kit/core/TypeName.h"
#include "kit/ecs/World.h"

namespace kit::ecs {

PoolBase::PoolBase(World& world, int id, const std::type_info& type)
    : _world(world), _id(id), _typeName(ReadableTypeName(type)) {}

PoolBase::~PoolBase() = default;

PoolBase::AddCheck PoolBase::BeginAdd(int entity) {
    if (!_world.IsEntityAlive(entity)) {
        Log::Error("ECS: cannot add " + _typeName + " to entity " + std::to_string(entity) + ", it is not alive");
        return AddCheck::Refused;
    }
    if (Has(entity)) {
        Log::Error("ECS: entity " + std::to_string(entity) + " already has " + _typeName);
        return AddCheck::Existing;
    }
    return AddCheck::Proceed;
}

void PoolBase::EndAdd(int entity) {
    const size_t index = static_cast<size_t>(entity);
    // The flags reach only as far as the highest id added: id 5 on an empty pool makes six.
    if (index >= _flags.size()) {
        _flags.resize(index + 1, 0);
    }
    _flags[index] = 1;
    ++_count;
    _world.OnAdded(*this, entity);
}

void PoolBase::Del(int entity) {
    if (!Has(entity)) {
        return;
    }
    _flags[static_cast<size_t>(entity)] = 0;
    --_count;
    // Has is already false here, but the slot is cleared only afterwards, so the old value still
    // exists during the notification.
    _world.OnRemoved(*this, entity);
    ResetSlot(entity);
}

void PoolBase::ReportMissing(int entity) const {
    Log::Error("ECS: entity " + std::to_string(entity) + " has no " + _typeName);
}

} // namespace kit::ecs
