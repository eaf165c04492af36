#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/flow/health/types/IVehicleHpProvider.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/TaskGroup.h"

namespace Game::Core {
class GameFlowManager;
struct VehicleHealRequestSignal;
} // namespace Game::Core
namespace Game::Data {
class DataManager;
class VehicleData;
} // namespace Game::Data
namespace Game::Weapons {
class VehicleHandler;
} // namespace Game::Weapons

namespace Game {

// What every vehicle HP provider shares: the selected vehicle's blueprint,
// base HP, the heal amount and the HP-changed announcement, and the running
// mission (from MissionStartedSignal to MissionEndedSignal). Providers are
// project singles that start once the player data has loaded; bind them with
// IInitializableAfterData listed.
//
// Battle damage: a change of the player vehicle's health during a mission is
// read one frame later (the damage system finishes its operation first) and
// handed to OnPlayerHealthChanged with the mission that was running when the
// change came; outside a mission it is ignored.
class HpProviderBase : public IVehicleHpProvider, public Core::IInitializableAfterData, public kit::IDisposable {
public:
    ~HpProviderBase() override;
    HpProviderBase(const HpProviderBase&) = delete;
    HpProviderBase& operator=(const HpProviderBase&) = delete;

    // The signal bus and the vehicle handler; the game flow when there is one
    // (without it the current progress reads Regular).
    virtual void Inject(kit::DiContainer& container);
    // For a provider built by hand: where the current progress type is read.
    void UseProgression(const kit::IReadOnlyReactiveProperty<Core::MissionProgressType>* progression) {
        _progression = progression;
    }

    void OnInitFinishedFor(Data::DataManager& dataManager) final;
    void Dispose() final;

    bool IsDefault() const override { return false; }
    int32_t GetBaseHpFor(const Player::PlayerVehicleBlueprint& bp) override;
    int32_t GetBaseHpForSelected() override;

    // The blueprint of the selected vehicle; the handler's first when the
    // selected identifier has none; null only when there is no vehicle
    // blueprint at all.
    const Player::PlayerVehicleBlueprint* GetSelectedVehicleBp() const;
    // The current HP raised by healPercent of base HP (rounded half to even),
    // within [0, base HP].
    int32_t GetHealedHp(int32_t healPercent, const Player::PlayerVehicleBlueprint& bp);
    void FireHpChangedSignal(const Player::PlayerVehicleBlueprint& bp);

    // The blueprint's HealthPoints stat without effects, truncated.
    static int32_t BaseHpOf(const Player::PlayerVehicleBlueprint& bp);

protected:
    // Out of line: the start-up registration needs DataManager complete.
    HpProviderBase();

    virtual void OnInitFinished(Data::DataManager& dataManager) { static_cast<void>(dataManager); }
    virtual void OnDispose() {}
    virtual void OnPlayerHealthChanged(int32_t currentHp, const std::shared_ptr<MissionConfig>& missionConfig) {
        static_cast<void>(currentHp);
        static_cast<void>(missionConfig);
    }
    virtual void OnHealRequest(const Core::VehicleHealRequestSignal& signal) { static_cast<void>(signal); }

    // The game flow's progress type: the progress of the mission being
    // played or about to be.
    Core::MissionProgressType CurrentProgressType() const;

    kit::SignalBus* SignalBus = nullptr;
    Data::VehicleData* VehicleData = nullptr;
    // The running mission; none outside a mission.
    std::shared_ptr<::Game::MissionConfig> MissionConfig;

private:
    void HandlePlayerHealthChanged(const Weapons::IPlayerHealthChangedSignal& signal);
    void HandleMissionStarted(const MissionStartedSignal& signal);
    void HandleMissionEnded();

    Weapons::VehicleHandler* _vehicleHandler = nullptr;
    // The game flow's current progression.
    const kit::IReadOnlyReactiveProperty<Core::MissionProgressType>* _progression = nullptr;
    kit::CompositeDisposable _subscriptions;
    kit::TaskGroup _tasks;
};

} // namespace Game
