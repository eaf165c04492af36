#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/battle/units/world/IEnemyGunsController.h"

namespace Game::Weapons {

// One gun turret of an enemy ship. Its firing comes with the enemy gun
// system; so far a ship only shows and hides it.
class EnemyGunBase : public engine::MonoBehaviour {};

// A gun of the controller's list, with the id that picks its remote settings.
struct GunInfo {
    engine::Ref<EnemyGunBase> gun;
    std::string gunId;

    GunInfo() = default;
    GunInfo(EnemyGunBase* gunComponent, std::string id) : gun(gunComponent), gunId(std::move(id)) {}
    EnemyGunBase* Gun() const { return gun.Get(); }
    void SetGun(EnemyGunBase* value) { gun = value; }
    const std::string& GunId() const { return gunId; }
};

// The component that makes an enemy ship fire back at the player. Its mere
// presence on a unit's object makes the unit count as damaging; a sinking
// ship that swaps its hull for a broken one hides its guns through it. The
// firing itself comes with the enemy gun system.
class EnemyGunsController : public engine::MonoBehaviour, public Units::IEnemyGunsController {
public:
    std::vector<GunInfo> gunInfoList;

    // Switches off the object of every listed gun; entries whose gun is gone
    // are passed over.
    void HideAllGuns() override;
    // An authoring aid: the list becomes every gun among the children
    // (inactive ones included), without ids.
    void FindGuns();
};

} // namespace Game::Weapons
