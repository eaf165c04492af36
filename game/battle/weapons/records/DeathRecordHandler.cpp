/*
 * Turns destroy signals into per-level death records and a kill tally per mission. Initialize
 * subscribes to level start and unload, and those two switch the destroy subscription on and off.
 * On each recorded death the ownership handler resolves the final operator to a cause and a
 * killer, a pooled log takes them, and the unit's type is added to the tally. The lookups all go
 * through Find and leave the records unchanged.
 */
#include "game/battle/weapons/records/DeathRecordHandler.h"

#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "kit/core/MainLoop.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game {

namespace {

// Drops the owner references so that an idle log does not hold on to them. DeathTime can stay,
// because OnUnitDestroyed writes it on every log it takes.
void ClearLog(const std::shared_ptr<DeathRecordHandler::DeathLog>& log) {
    log->DeathCause = {};
    log->Killer = {};
}

} // namespace

DeathRecordHandler::DeathRecordHandler(kit::DiContainer& container)
    : DeathRecordHandler(container.Resolve<kit::SignalBus>(), container.Resolve<Weapons::OwnershipHandler>()) {}

// Both references are kept as plain pointers and not owned, so the bus and the ownership handler
// must outlive this object.
DeathRecordHandler::DeathRecordHandler(kit::SignalBus& signalBus, Weapons::OwnershipHandler& ownershipHandler)
    : _signalBus(&signalBus), _ownershipHandler(&ownershipHandler),
      _deathLogPool([] { return std::make_shared<DeathLog>(); }, &ClearLog, {}, &ClearLog) {}

DeathRecordHandler::~DeathRecordHandler() = default;

void DeathRecordHandler::Initialize() {
    _mainEventHandles.Add(_signalBus->Subscribe<LevelStartedSignal>(this, &DeathRecordHandler::OnLevelStarted));
    _mainEventHandles.Add(
        _signalBus->Subscribe<LevelUnloadRequestSignal>(this, &DeathRecordHandler::OnLevelUnloadRequest));
}

void DeathRecordHandler::Dispose() {
    // The records are dropped before the pool, so no entry still holds a log when the pool is
    // disposed.
    _unitToDeathLogDict.Clear();
    _deathLogPool.Dispose();
    _missionKills.Clear();
    _mainEventHandles.Clear();
    _unitDeathEventHandle.Dispose();
}

void DeathRecordHandler::OnLevelStarted(const LevelStartedSignal& signal) {
    static_cast<void>(signal);
    // Never listen twice, should a level start without the unload before it.
    _unitDeathEventHandle = _signalBus->Subscribe<Weapons::IUnitDestroyedSignal>(
        [this](const Weapons::IUnitDestroyedSignal& destroyed) { OnUnitDestroyed(destroyed); });
}

void DeathRecordHandler::OnLevelUnloadRequest(const LevelUnloadRequestSignal& signal) {
    _unitToDeathLogDict.Clear();
    // The next level takes logs from this same pool, so its Dispose has to leave it able to hand
    // out new ones.
    _deathLogPool.Dispose();
    _unitDeathEventHandle.Dispose();
    if (!signal.HasNextChunk) {
        _missionKills.Clear();
    }
}

void DeathRecordHandler::OnUnitDestroyed(const Weapons::IUnitDestroyedSignal& signal) {
    Units::IGameUnit* unit = signal.Receiver();
    if (unit == nullptr || _unitToDeathLogDict.Find(unit) != nullptr) {
        return;
    }
    Weapons::OwnerRef cause;
    Weapons::OwnerRef killer;
    // For a torpedo fired by the player's gun, the cause is the gun and the killer the player. If
    // nobody owns the gun, it is both. An operator without a known owner, or none at all, gives
    // the anonymous tag for both.
    if (_ownershipHandler->TryGetOwner(signal.Operator(), cause)) {
        if (!_ownershipHandler->TryGetRootOwner(cause, killer)) {
            killer = cause;
        }
    } else {
        cause = Weapons::OwnerRef::Named(AnonymousKillerTag);
        killer = cause;
    }
    LogPtr log = _deathLogPool.GetObject();
    log->DeathCause = std::move(cause);
    log->Killer = std::move(killer);
    const kit::MainLoop* loop = kit::MainLoop::Current();
    // Without a running main loop there is no clock, and the death is stamped 0.
    log->DeathTime = loop ? loop->GetTime().realtimeSinceStartup : 0.0;
    // The type is read now: a sunk unit may be gone when the mission's
    // result counts it.
    const UnitType type = unit->UnitType();
    _unitToDeathLogDict.TryAdd(unit, Entry{std::move(log), type});
    ++_missionKills.GetOrAdd(type);
}

std::vector<Units::IGameUnit*> DeathRecordHandler::KilledUnits() const {
    std::vector<Units::IGameUnit*> units;
    units.reserve(static_cast<size_t>(_unitToDeathLogDict.Count()));
    // Entries are added singly but removed only all together, which keeps the iteration in the
    // order of the deaths.
    for (const auto& entry : _unitToDeathLogDict) {
        units.push_back(const_cast<Units::IGameUnit*>(entry.Key));
    }
    return units;
}

// The unit serves as a key and is not dereferenced, so asking about one already gone is fine. The
// returned log belongs to the record and is valid until the next unload or Dispose.
const DeathRecordHandler::DeathLog* DeathRecordHandler::Find(const Units::IGameUnit* gameUnit) const {
    const Entry* entry = _unitToDeathLogDict.Find(gameUnit);
    return entry ? entry->log.get() : nullptr;
}

bool DeathRecordHandler::TryGetKiller(const Units::IGameUnit* gameUnit, Weapons::OwnerRef& killer) const {
    const DeathLog* log = Find(gameUnit);
    // The output is written on a miss too, so a caller's old value never survives a false result.
    killer = log ? log->Killer : Weapons::OwnerRef();
    return log != nullptr;
}

bool DeathRecordHandler::TryGetDeathCause(const Units::IGameUnit* gameUnit, Weapons::OwnerRef& deathCause) const {
    const DeathLog* log = Find(gameUnit);
    deathCause = log ? log->DeathCause : Weapons::OwnerRef();
    return log != nullptr;
}

bool DeathRecordHandler::TryGetDeathInfo(const Units::IGameUnit* gameUnit, DeathInfo& deathInfo) const {
    const DeathLog* log = Find(gameUnit);
    deathInfo = log ? DeathInfo{log->DeathCause, log->Killer, log->DeathTime} : DeathInfo{};
    return log != nullptr;
}

int32_t DeathRecordHandler::CountKilledInMission(UnitType type) const {
    const int32_t* count = _missionKills.Find(type);
    // A type with no kills reads as 0, and asking does not add an entry for it.
    return count ? *count : 0;
}

} // namespace Game
