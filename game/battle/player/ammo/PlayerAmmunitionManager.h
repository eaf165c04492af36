#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/weapons/types/ICurrentAmmunition.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/core/util/collections/ObjectQueue.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/CallbackList.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TasksFwd.h"

namespace Game::Core {
class UIManager;
}

namespace Game::Data {
class PlayerAmmoInventoryData;
struct InventoryChangedData;
} // namespace Game::Data

namespace Game::Units {
class IUnitsContainer;
}

namespace Game::Weapons {
class AmmoBlueprint;
class AmmoHandler;
class GunSystemsController;
class IGunController;
class ITorpedoTrajectoryCalculator;
class MagazineInfo;
class PlayerGunSystemsManager;
class PlayerVehicleInitializationHandler;
} // namespace Game::Weapons

namespace Pellan::PellanKeltaIntegration::Load {
class AmmoConfigDeserialized;
}

namespace Game::Player {

// The player's ammunition in a level: which ammunition each gun loads (a
// queue per gun, earliest unlock first), the refill of the inventory at
// level start (premium stock is kept, every other stock is what the level
// grants), magazines of min(the gun's MagazineCapacity, the stock), the
// ammunition switch, one round off the inventory per shot while the level
// counts torpedoes, and what running out means: under the old rule the
// last primary round loses the level once its run is settled; under the new
// rule the level is lost only when every ammunition of the level is spent,
// and the last primary round offers to give up while the guns turn to what
// is left.
//
// A shot is known by the gun systems' PlayerFiredSignal, whose ammunition
// names what was spent; a signal without its ammunition spends nothing. The
// loss is asked with CoreSignals::GameLoseRequestSignal(TorpedoFinished),
// after the torpedo trajectory calculator settled the last torpedo's run
// (or ShellFailDelay seconds for a shell). The count of the level's primary
// ammunition is in LevelInGameData::TorpedoesLeft (outside bonus levels).
class PlayerAmmunitionManager final : public Core::IInitializableAfterConfig,
                                      public Weapons::ICurrentAmmunition,
                                      public kit::IDisposable {
public:
    using AmmoQueue = Core::ObjectQueue<Weapons::AmmoBlueprint*>;

    // What the manager reads of the configuration and the player's data; the
    // configuration's and DataManager's once the configuration is ready, or a
    // test's own.
    struct Sources {
        const Pellan::PellanKeltaIntegration::Load::AmmoConfigDeserialized* Ammunition = nullptr;
        Data::PlayerAmmoInventoryData* Inventory = nullptr;
        bool UseNewConditions = false;
        bool UseLimitedAmmunitionOnBonusLevels = false;
        // An ammunition's unlock requirement; unset, the feature unlocks of
        // the running configuration.
        std::function<Pellan::PellanKeltaIntegration::Load::UnlockConfiguration(const std::string&)> UnlockOf;
    };

    static constexpr const char* AntiAirShellId = "ExplosiveAAShell";
    static constexpr const char* CannonShellId = "305mmCannonShell";
    static constexpr int32_t AntiAirShellsPerPlane = 6;
    static constexpr int32_t CannonShellsOfTheM1 = 3;
    // How long a last shell may fly before its level is lost (or the give-up
    // offer comes).
    static constexpr double ShellFailDelay = 4.0;
    static constexpr double BonusShellFailDelay = 10.0;

    PlayerAmmunitionManager();
    ~PlayerAmmunitionManager() override;
    PlayerAmmunitionManager(const PlayerAmmunitionManager&) = delete;
    PlayerAmmunitionManager& operator=(const PlayerAmmunitionManager&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    void Dispose() override;
    // Replaces what the start-up read (tests); fields left null keep theirs.
    void UseSources(const Sources& sources);

    // The active gun's current ammunition; null without an active gun or
    // its queue.
    Weapons::AmmoBlueprint* Current() const override;
    // The active gun's queue; null without one.
    const std::vector<Weapons::AmmoBlueprint*>* ActiveAmmunitionBlueprints() const;
    int ActiveAmmunitionTypeCount() const;
    // Every ammunition in any queue of the level, in the order first queued.
    const std::vector<Weapons::AmmoBlueprint*>& AvailableAmmunitionBlueprints() const {
        return _availableAmmunitionBlueprints;
    }
    // The vehicle's primary ammunition (in a bonus level whose active queue
    // lacks it, that queue's first); null without a vehicle.
    Weapons::AmmoBlueprint* PrimaryAmmunition() const;
    bool IsAmmoAvailable(const std::string& identifier) const;
    // The inventory's rounds of that ammunition (0 without an inventory).
    int32_t StockOf(const std::string& identifier) const;
    // The rounds of every available ammunition together, at most the
    // largest 32-bit value.
    int32_t TotalAvailableStock() const;
    // The queue of a gun of this level; null when it has none.
    const AmmoQueue* QueueOf(const Weapons::IGunController* controller) const;

    // Called at every level start once the level's ammunition is in the
    // inventory (the stock that is not premium reset to what the level
    // grants), so that what is added on top is never reset with it. The
    // handle removes the listener.
    [[nodiscard]] kit::Disposable OnLevelAmmunitionGranted(std::function<void()> listener);

private:
    struct GunQueue {
        Weapons::IGunController* Controller = nullptr;
        std::unique_ptr<AmmoQueue> Queue;
    };

    void OnLevelLoadRequest(const LevelLoadRequestSignal& signal);
    void OnGunSystemsInitialized(Weapons::GunSystemsController* gunSystems);
    kit::Task<> BuildQueuesWhenConfigured();
    kit::Task<> AnnounceAmmunitionNextFrame(uint64_t level);
    void BuildQueues();
    AmmoQueue* GenerateAmmoQueue(Weapons::IGunController& controller);
    AmmoQueue* FindQueue(const Weapons::IGunController* controller) const;
    void AddInitialAmmunition();
    void OnInventoryChanged(const Data::InventoryChangedData& change);
    void OnStockDepleted(const std::string& identifier);
    void OnAddHardLevelTorpedoes(int32_t torpedoes);
    void OnPlayerFired(const Weapons::PlayerFiredSignal& signal);
    void OnGunSwitched(const Weapons::GunSwitchedSignal& signal);
    void OnLevelEnded();
    void OnLevelUnload();

    void SwitchAmmo(bool isNext);
    void CheckGunController(Weapons::IGunController& controller);
    void Reload(Weapons::IGunController& controller, Weapons::AmmoBlueprint* ammunition, bool shouldSkipReload);
    Weapons::MagazineInfo GetMagazineInfo(Weapons::IGunController& controller,
                                          Weapons::AmmoBlueprint* ammunition) const;
    void OnAmmoDepleted(Weapons::IGunController* controller);

    // Runs `then` once the shot is settled: the torpedo's run, or the shell
    // timer.
    void AfterShot(const Weapons::PlayerFiredSignal& signal, void (PlayerAmmunitionManager::*then)());
    void Fail();
    void OfferToGiveUpNextFrame();
    kit::Task<> OfferToGiveUpAfterAFrame(uint64_t level);
    void InitiateSink();
    void SearchAmmunitionWithStock();

    Weapons::IGunController* ActiveGun() const;
    bool IsBonusLevel() const;
    bool IsLevelLive(uint64_t level) const;
    Pellan::PellanKeltaIntegration::AnalyticsPlacement LevelPlacement() const;

    kit::SignalBus* _signalBus = nullptr;
    Weapons::AmmoHandler* _ammoHandler = nullptr;
    Weapons::PlayerGunSystemsManager* _playerGunSystemsManager = nullptr;
    Weapons::PlayerVehicleInitializationHandler* _playerVehicleInitializationHandler = nullptr;
    Weapons::ITorpedoTrajectoryCalculator* _torpedoTrajectoryCalculator = nullptr;
    Units::IUnitsContainer* _unitsContainer = nullptr;
    Core::UIManager* _uiManager = nullptr;
    kit::DiContainer* _container = nullptr;

    Sources _sources;
    bool _sourcesGiven = false;
    kit::CompositeDisposable _compositeDisposable;
    kit::CompositeDisposable _levelDisposables;
    // Made at each level start: the inventory's changes, the guns' empty
    // magazines.
    kit::Disposable _inventoryChanges;
    kit::CompositeDisposable _magazineListeners;
    std::vector<GunQueue> _ammoQueues;
    std::shared_ptr<LevelRuntimeConfig> _levelRuntimeConfig;
    std::shared_ptr<LevelInGameData> _inGameData;
    Weapons::GunSystemsController* _gunSystemsController = nullptr;
    std::vector<Weapons::AmmoBlueprint*> _availableAmmunitionBlueprints;
    kit::Disposable _shellFailTimerHandle;
    kit::CallbackList<> _levelAmmunitionGranted;
    std::unique_ptr<kit::TaskGroup> _tasks;
    // Counts level loads, so that a wait of one level never acts in the next.
    uint64_t _level = 0;
    bool _levelEnded = false;
    bool _saidNoInventory = false;
    bool _saidUnknownShot = false;
};

} // namespace Game::Player
