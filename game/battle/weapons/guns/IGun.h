#pragma once

#include <span>

#include "game/battle/weapons/guns/IGunData.h"
#include "game/battle/weapons/guns/MagazineInfo.h"
#include "game/battle/weapons/types/IBlueprintObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "kit/core/CallbackList.h"

namespace Game::Weapons {

// A spawned gun: one loaded magazine, a trigger, and one ammunition
// instance out of each barrel per shot. The base is virtual, as for
// projectiles, so that a gun class can take it through a shared
// blueprint-object base.
class IGun : public virtual IBlueprintObject {
public:
    const IGunData* ObjectData() const override = 0;

    virtual MagazineInfo CurrentMagazine() const = 0;
    // The muzzles, in firing order.
    virtual std::span<const engine::Ref<engine::Transform>> Barrels() const = 0;
    // `ejectedMagazine` is what was in the gun; an invalid magazine loads
    // nothing and ejects nothing.
    virtual void LoadAmmo(MagazineInfo magazineInfo, MagazineInfo& ejectedMagazine) = 0;
    virtual bool IsTriggerPulled() const = 0;
    // Not waiting for the fire delay, and ammunition loaded.
    virtual bool CanFire() const = 0;
    virtual bool HasAmmo() const = 0;
    virtual void SetTriggerState(bool isPulled) = 0;
    // One pull and release: at most one shot, also on an automatic gun.
    virtual void SqueezeTriggerOnce() = 0;
    // The loaded magazine, leaving the gun empty.
    virtual MagazineInfo Eject() = 0;
    // After every shot.
    virtual kit::CallbackList<>& OnFired() = 0;

protected:
    IGun() = default;
    IGun(const IGun&) = default;
    IGun& operator=(const IGun&) = default;
};

} // namespace Game::Weapons
