#pragma once

#include <vector>

#include "engine/scene/SceneFwd.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/weapons/types/IBlueprintObject.h"
#include "game/battle/weapons/types/IHaveColliders.h"
#include "game/battle/weapons/types/IHaveHealthPoints.h"
#include "kit/reactive/ReactiveProperty.h"

namespace Game::Player {

class GunSlot;

// The player's body in a mission as the layers below it see it: the
// blueprint that spawns it, the weapons that fit its guns, aim its camera and
// deal it damage. The body itself (PlayerVehicle, game/battle/player/vehicle)
// sits above the weapons, so they reach it only through this.
class IPlayerVehicle : public virtual Weapons::IBlueprintObject,
                       public Weapons::IHaveHealthPoints,
                       public Weapons::IHaveColliders {
public:
    // The health without events (the mission's stored health at placing).
    virtual void SetCurrentHealth(int h) = 0;

    virtual bool IsVisible() const = 0;
    // Tells on every SetVisibility, even of the value it has.
    virtual const kit::IReadOnlyReactiveProperty<bool>& IsVisibleProperty() const = 0;
    // Shows or hides the body's renderers and, unless told to leave them, the
    // colliders that go with it.
    virtual void SetVisibility(bool isVisible, bool ignoreColliders) = 0;

    virtual engine::Transform* BodyTransform() const = 0;
    virtual Game::IVirtualCamera* TpsCamera() const = 0;
    // The gun slots below the vehicle that were active when it was made, in
    // hierarchy order.
    virtual const std::vector<GunSlot*>& GunSlots() const = 0;
    // A gun slot of this vehicle joins the list when it is made.
    virtual void AddGunSlot(GunSlot* slot) = 0;

protected:
    IPlayerVehicle() = default;
    IPlayerVehicle(const IPlayerVehicle&) = default;
    IPlayerVehicle& operator=(const IPlayerVehicle&) = default;
};

} // namespace Game::Player
