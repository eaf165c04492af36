#pragma once

#include <memory>
#include <vector>

#include "game/battle/weapons/guns/MagazineInfo.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Core {
class CooldownHandler;
}
namespace Game::Weapons {
class BlueprintContainer;
class IGunController;
class StatHandler;
} // namespace Game::Weapons

namespace Game::Player {

class LevelCooldownHandler;

// The player's weapon timers: after each shot the fired ammunition is on
// cooldown for its Cooldown stat, and while a gun reloads the gun is on
// cooldown for its ReloadDuration stat. One timer per blueprint, kept by the
// mission's level timers, so every instance of a gun or an ammunition shares
// it and a gun switched back to mid-reload finds its running timer.
class PlayerWeaponCooldownHandler final : public kit::IDisposable {
public:
    using Timer = std::shared_ptr<Core::CooldownHandler>;

    explicit PlayerWeaponCooldownHandler(kit::DiContainer& container);
    PlayerWeaponCooldownHandler(kit::SignalBus& signalBus, Weapons::StatHandler& statHandler,
                                const Weapons::BlueprintContainer& blueprintContainer,
                                LevelCooldownHandler& levelCooldownHandler);
    ~PlayerWeaponCooldownHandler() override;
    PlayerWeaponCooldownHandler(const PlayerWeaponCooldownHandler&) = delete;
    PlayerWeaponCooldownHandler& operator=(const PlayerWeaponCooldownHandler&) = delete;

    // The blueprint's timer, made when missing: always true.
    bool TryGetCooldownHandler(const Weapons::IObjectBlueprint& blueprint, Timer& handler);
    // The timer of the object's blueprint; false (and none) when no
    // blueprint has the object's identifier.
    bool TryGetCooldownHandler(const Weapons::IBlueprintObject& object, Timer& handler);

    void Dispose() override;

private:
    void OnGunSystemsInitialized(const Weapons::PlayerGunSystemsInitializedSignal& signal);
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    void OnReloadStarted(Weapons::IGunController* controller, Weapons::MagazineInfo magazine);
    void OnReloadAborted(Weapons::IGunController* controller, Weapons::MagazineInfo magazine);

    kit::SignalBus* _signalBus;
    Weapons::StatHandler* _statHandler;
    const Weapons::BlueprintContainer* _blueprintContainer;
    LevelCooldownHandler* _levelCooldownHandler;
    kit::CompositeDisposable _subscriptions;
    // The reload callbacks on the current gun systems' controllers.
    kit::CompositeDisposable _reloadSubscriptions;
};

} // namespace Game::Player
