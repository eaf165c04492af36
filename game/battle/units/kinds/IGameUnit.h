#pragma once

#include <vector>

#include "game/battle/units/world/CoreGameUnit.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"

namespace Game::Units {

// A unit that can be damaged: its health and what its CoreGameUnit says of
// it. Only CoreGameUnit() is the implementer's; the rest reads through it.
//
// A unit can reach the damage system after its CoreGameUnit went (destroyed
// with its component, or never given one): its type then reads None and it
// has no colliders, so whoever reports it can say so instead of failing.
//
// The colliders' interface is a virtual base (of CoreGameUnit too): a plane
// is its own CoreGameUnit, and is still one hittable object to a look-up.
class IGameUnit : public Weapons::IHaveHealthPoints, public virtual Weapons::IHaveColliders {
public:
    virtual Units::CoreGameUnit* CoreGameUnit() const = 0;

    virtual ::Game::UnitType UnitType() const {
        const Units::CoreGameUnit* unit = CoreGameUnit();
        return unit ? unit->UnitType() : ::Game::UnitType::None;
    }
    virtual UnitBehaviour GetUnitBehaviour() const { return CoreGameUnit()->GetUnitBehaviour(); }
    virtual UnitNavigationSpace GetUnitNavigationSpace() const { return CoreGameUnit()->NavigationSpace(); }
    const std::vector<engine::Collider*>& Colliders() const override {
        static const std::vector<engine::Collider*> none;
        const Units::CoreGameUnit* unit = CoreGameUnit();
        return unit ? unit->Colliders() : none;
    }
};

} // namespace Game::Units
