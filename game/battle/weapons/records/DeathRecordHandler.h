#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/IDeathRecordHandler.h"
#include "game/battle/weapons/types/OwnerRef.h"
#include "game/core/pools/bases/PoolBase.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/di/IInitializable.h"
#include "kit/dotnet/Dictionary.h"
#include "kit/signals/SignalsFwd.h"

namespace Game::Units {
class IGameUnit;
}
namespace Game::Weapons {
class IUnitDestroyedSignal;
class OwnershipHandler;
} // namespace Game::Weapons

namespace Game {

// Every unit destroyed in the level being played: what destroyed it (the
// owner of the object that dealt the final operation, say the gun of a
// projectile), who is behind that (the top of the owner chain) and when.
// Recording runs from each level start to the next level unload, which
// empties the records, so they always belong to the level being played.
//
// A unit reported destroyed twice in one level keeps its first record; a new
// unit at the address of one destroyed earlier is a unit of its own. Death
// times are seconds of the engine's monotonic clock (the loop's real time),
// the clock the ownership handler stamps spawns with, so the two compare.
//
// The mission's tally by unit type outlives the chunk transitions: the
// mission result counts the paratroopers of every chunk, not only those of
// the chunk that ends the mission. It starts again at every unload that ends
// the mission's run (restart, mission end).
class DeathRecordHandler final : public IDeathRecordHandler, public kit::IInitializable, public kit::IDisposable {
public:
    static inline const std::string AnonymousKillerTag = "Anonymous";

    // A record, reused through the pool.
    class DeathLog {
    public:
        Weapons::OwnerRef DeathCause;
        Weapons::OwnerRef Killer;
        double DeathTime = 0.0;
    };

    // A copy of a record, for readers.
    struct DeathInfo {
        Weapons::OwnerRef DeathCause;
        Weapons::OwnerRef Killer;
        double DeathTime = 0.0;
    };

    explicit DeathRecordHandler(kit::DiContainer& container);
    DeathRecordHandler(kit::SignalBus& signalBus, Weapons::OwnershipHandler& ownershipHandler);
    ~DeathRecordHandler() override;
    DeathRecordHandler(const DeathRecordHandler&) = delete;
    DeathRecordHandler& operator=(const DeathRecordHandler&) = delete;

    void Initialize() override;
    void Dispose() override;

    // In the order they were destroyed. Identities: a unit may be gone by
    // the time this is read.
    std::vector<Units::IGameUnit*> KilledUnits() const;
    bool TryGetKiller(const Units::IGameUnit* gameUnit, Weapons::OwnerRef& killer) const;
    bool TryGetDeathCause(const Units::IGameUnit* gameUnit, Weapons::OwnerRef& deathCause) const;
    bool TryGetDeathInfo(const Units::IGameUnit* gameUnit, DeathInfo& deathInfo) const;

    int32_t CountKilledInMission(UnitType type) const override;

private:
    using LogPtr = std::shared_ptr<DeathLog>;
    struct Entry {
        LogPtr log;
        // Tells a unit reported again from a new unit at the address of a
        // destroyed one (units spawn during play: paratroopers).
        engine::Ref<Units::IGameUnit> unit;
        UnitType type = UnitType::None;
    };

    void OnLevelStarted(const LevelStartedSignal& signal);
    void OnLevelUnloadRequest(const LevelUnloadRequestSignal& signal);
    void OnUnitDestroyed(const Weapons::IUnitDestroyedSignal& signal);
    const DeathLog* Find(const Units::IGameUnit* gameUnit) const;

    kit::SignalBus* _signalBus = nullptr;
    Weapons::OwnershipHandler* _ownershipHandler = nullptr;
    kit::CompositeDisposable _mainEventHandles;
    kit::Disposable _unitDeathEventHandle;
    kit::Dictionary<const Units::IGameUnit*, Entry> _unitToDeathLogDict{32};
    PoolingSystem::source::Bases::PoolBase<LogPtr> _deathLogPool;
    kit::Dictionary<UnitType, int32_t> _missionKills;
};

} // namespace Game
