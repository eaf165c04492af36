#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/battle/hud/weapons/AmmoDisplayRules.h"
#include "game/battle/hud/weapons/FireButtonRules.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class MissionManager;
}
namespace Game::Core::Tutorial::Ammo {
class AmmoTutorialData;
}
namespace Game::Data {
class PlayerAmmoInventoryData;
struct InventoryChangedData;
} // namespace Game::Data
namespace Game::Player {
class CoreAmmoPurchaseHandler;
class PlayerAmmunitionManager;
class PlayerWeaponCooldownHandler;
} // namespace Game::Player
namespace Game::Weapons {
class AmmoBlueprint;
class AmmoHandler;
class GunHandler;
class IGunController;
class PlayerGunSystemsManager;
class StatHandler;
} // namespace Game::Weapons
namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
}

namespace Game::Core::UI {

// What a gun panel reads of the mission: the ammunition and gun systems,
// the blueprints, the cooldowns and stats, the player's ammunition and what
// the tutorials have shown, turned into the facts the shared fire and
// display rules take. Every service may be absent (a panel made outside a
// mission); the answers are then the empty ones.
class GunPanelSources {
public:
    // The mission's services; the player's data from DataManager and the
    // ammunition section once the configuration has started.
    void Inject(kit::DiContainer& container);
    // Replaces the ammunition section (a test without a started configuration).
    void UseAmmoConfiguration(const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* configuration) {
        _ammoConfig = configuration;
    }

    kit::SignalBus* Bus() const { return _bus; }
    Player::PlayerAmmunitionManager* Ammunition() const { return _ammunition; }
    Weapons::PlayerGunSystemsManager* Guns() const { return _guns; }
    Weapons::GunHandler* GunBlueprints() const { return _gunHandler; }
    Data::PlayerAmmoInventoryData* Inventory() const { return _inventory; }
    Tutorial::Ammo::AmmoTutorialData* Tutorial() const { return _tutorial; }
    Player::CoreAmmoPurchaseHandler* Purchases() const { return _purchases; }
    MissionManager* Mission() const { return _mission; }

    Weapons::AmmoBlueprint* CurrentAmmo() const;
    Weapons::IGunController* CurrentGun() const;
    bool IsTutorialMission() const;
    bool IsBonusMission() const;
    int ActiveGunCount() const;
    int32_t Owned(const std::string& ammoId) const;
    // The ammunition section switches it on (or the player owns rounds).
    bool IsEnabled(const std::string& ammoId) const;
    bool IsPremium(const std::string& ammoId) const;
    // The identifiers of the gun's loadable ammunition, in order.
    static std::vector<std::string> AmmoTypesOf(const Weapons::IGunController* gun);
    // Every ammunition in the player's queues of the level, in order.
    std::vector<std::string> LevelAmmoTypes() const;

    FireButtonRules::Ammunition AmmunitionFacts(const Weapons::AmmoBlueprint* ammo) const;
    FireButtonRules::Gun GunFacts(const Weapons::IGunController* gun) const;
    FireButtonRules::Current CurrentFacts() const;
    // The rules' hooks over this mission: the trigger through the signal bus,
    // the current ammunition from the ammunition manager.
    FireButtonRules::Hooks FireHooks(std::string resetLabel) const;
    // The gun's rate of fire with its upgrades (0 without a gun).
    float RoundsPerMinute(const Weapons::IGunController* gun) const;
    // The timer of the fired ammunition's blueprint; none for an unknown one.
    FireButtonRules::Timer FiredCooldown(const Weapons::PlayerFiredSignal& signal) const;

    AmmoDisplayRules::Sources DisplaySources() const;
    // The blueprint as the display shows it: its short name in the run's
    // language and its battle picture (the minimalistic one when asked).
    AmmoDisplayRules::Shown Shown(const Weapons::AmmoBlueprint* ammo, bool minimalisticSprite = false) const;

    // Every change of the player's ammunition counts.
    [[nodiscard]] kit::Disposable OnInventoryChanged(std::function<void(const Data::InventoryChangedData&)> handler) const;

private:
    std::string UnlockText(const std::string& ammoId) const;

    kit::SignalBus* _bus = nullptr;
    Player::PlayerAmmunitionManager* _ammunition = nullptr;
    Weapons::PlayerGunSystemsManager* _guns = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Weapons::GunHandler* _gunHandler = nullptr;
    MissionManager* _mission = nullptr;
    Weapons::StatHandler* _stats = nullptr;
    Player::PlayerWeaponCooldownHandler* _cooldowns = nullptr;
    Player::CoreAmmoPurchaseHandler* _purchases = nullptr;
    Data::PlayerAmmoInventoryData* _inventory = nullptr;
    Tutorial::Ammo::AmmoTutorialData* _tutorial = nullptr;
    const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* _ammoConfig = nullptr;
    mutable bool _saidNoUnlockText = false;
};

} // namespace Game::Core::UI
