#pragma once

#include "game/battle/weapons/precision/UnitHelpers.h"
#include "game/battle/weapons/types/WeaponsFwd.h"
#include "game/core/startup/IInitializableAfter.h"
#include "game/data/config/sections/precision/PrecisionZoneDamageMultiplierType.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/signals/SignalsFwd.h"

namespace Game {
class DeathRecordHandler;
}
namespace Game::Units {
class IGameUnit;
}
namespace Pellan::PellanKeltaIntegration::Load {
class PrecisionConfiguration;
class PrecisionZoneData;
} // namespace Pellan::PellanKeltaIntegration::Load

namespace Game::Weapons {

class OwnershipHandler;
class ProjectileDamageData;

// Weak spots: a projectile that hits a unit inside one of its type's zones,
// and that the zone lists, deals the zone's extra damage; a hit by one of the
// player's projectiles is announced as a precision strike. A pre-operation
// hook of the damage system, after the request's strategy and before the
// damage modifiers, hooked only while the configuration has precision hits
// on.
//
// A second projectile of the shot that killed the unit still counts (and is
// announced) although the unit takes no more damage: the death record's
// cause must be that projectile's Ammo, spawned no later than the death, so
// a pooled Ammo fired again afterwards does not.
class PrecisionMechanicHandler final : public Core::IInitializableAfterConfig, public kit::IDisposable {
public:
    PrecisionMechanicHandler();
    // Without a container (tests, benchmarks).
    PrecisionMechanicHandler(kit::SignalBus* signalBus, OwnershipHandler* ownershipHandler,
                             DeathRecordHandler* deathRecordHandler, IPreHealthOperationStreamProvider* streamProvider);
    ~PrecisionMechanicHandler() override;
    PrecisionMechanicHandler(const PrecisionMechanicHandler&) = delete;
    PrecisionMechanicHandler& operator=(const PrecisionMechanicHandler&) = delete;

    void Inject(kit::DiContainer& container);
    void OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) override;
    // The start-up over a section the caller keeps alive; once.
    void Start(Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration& configuration);
    void Dispose() override;

    bool IsHooked() const { return _isHooked; }

    // The hook: changes a qualifying damage in place.
    void OnPreDamageSignalReceived(const IHealthOperationInfo& info);
    // The zone the impact point lies in, by the unit's type and its collider
    // box; where zones overlap, the one whose centre is nearest the point
    // (the first listed of equally near ones).
    bool TryGetAffectedZone(const Units::IGameUnit& unit, const ProjectileDamageData& data,
                            const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData*& zone) const;
    bool IsKilledBySameAmmunition(const Units::IGameUnit& unit, const IProjectile& projectile) const;

private:
    using MultiplierType = Pellan::PellanKeltaIntegration::Load::PrecisionZoneDamageMultiplierType;

    // A zone's kind to apply: one outside the two is the default (said once:
    // zones read from a file were checked as they were read).
    MultiplierType Checked(MultiplierType kind);
    bool TryGetAffectedZone(const Units::IGameUnit& unit, UnitType type, const ProjectileDamageData& data,
                            const Pellan::PellanKeltaIntegration::Load::PrecisionZoneData*& zone) const;
    void Multiply(IHealthOperationData& data, const Units::IGameUnit& unit, float ratio, MultiplierType kind) const;

    kit::SignalBus* _signalBus = nullptr;
    OwnershipHandler* _ownershipHandler = nullptr;
    DeathRecordHandler* _deathRecordHandler = nullptr;
    IPreHealthOperationStreamProvider* _streamProvider = nullptr;
    Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration* _precisionConfig = nullptr;
    kit::Disposable _healthOperationStreamHandle;
    // The engine's unit boxes, taken once: the hook runs on every damage.
    UnitHelpers::Cache* _boxes = nullptr;
    MultiplierType _defaultMultiplierType{};
    bool _isHooked = false;
    bool _canAnnounce = false;
    bool _saidUnknownKind = false;
};

} // namespace Game::Weapons
