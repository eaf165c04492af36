#pragma once

#include "game/battle/weapons/guns/GunBase.h"

namespace Game::Weapons {

// The plain gun: no effects of its own. It keeps its OnFired handlers and its
// magazine across a despawn (its controller removes its own handler when it
// lets the gun go).
class Gun : public GunBase {
protected:
    void OnTriggerStateChanged(bool isPulled) override { static_cast<void>(isPulled); }
    void OnFire() override {}
    void PreDeSpawn() override {}
    void PostDeSpawn() override {}
};

} // namespace Game::Weapons
