#pragma once

#include <cstdint>

#include "engine/math/MathTypes.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Weapons {
class IHaveHealthPoints;
class OwnerRef;
} // namespace Game::Weapons

namespace Game::Units {

// How a unit asks the damage system for a damage it deals itself (an
// iceberg's blow): the weapons' side answers, so the units never name the
// damage system's requests. The whole operation, its result signals
// included, has run when the call returns.
class IUnitDamageRequests {
public:
    virtual ~IUnitDamageRequests() = default;
    // A damage of `damage` to the receiver, dealt by `op`, through the damage
    // strategy of that class (the request's default with none).
    virtual void RequestDamage(Weapons::IHaveHealthPoints& receiver, uint32_t damage, const Weapons::OwnerRef& op,
                               const kit::TypeInfo* strategy) = 0;
    // The same as a projectile's hit at `impactPosition` (a paratrooper's
    // death report says where it fell).
    virtual void RequestDamageAt(Weapons::IHaveHealthPoints& receiver, engine::Vector3 impactPosition,
                                 uint32_t damage, const Weapons::OwnerRef& op, const kit::TypeInfo* strategy) = 0;

protected:
    IUnitDamageRequests() = default;
    IUnitDamageRequests(const IUnitDamageRequests&) = default;
    IUnitDamageRequests& operator=(const IUnitDamageRequests&) = default;
};

} // namespace Game::Units
