/*
 * Raises the damage of projectile hits that land in a configured zone of the unit, by rewriting
 * the operation's amount while the damage system is still passing it along. Start takes the
 * configuration and, if precision hits are on and a stream provider exists, subscribes
 * OnPreDamageSignalReceived. That hook drops what does not qualify, one condition after another,
 * then has TryGetAffectedZone find the zone and Multiply set the new amount. Damage is a negative
 * amount throughout, so a larger hit is a smaller number and min and max read the other way round.
 * The collaborators and the configuration are borrowed pointers that must outlive the
 * subscription.
 */
#include "game/battle/weapons/precision/PrecisionMechanicHandler.h"

#include <algorithm>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/units/kinds/IGameUnit.h"
#include "game/battle/weapons/ammo/Ammo.h"
#include "game/battle/weapons/blueprints/OwnershipHandler.h"
#include "game/battle/weapons/records/DeathRecordHandler.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/battle/weapons/types/IProjectile.h"
#include "game/battle/weapons/types/ProjectileDamageData.h"
#include "game/battle/weapons/types/damage/HealthOperationPriorities.h"
#include "game/battle/weapons/types/damage/IHealthOperationData.h"
#include "game/battle/weapons/types/damage/IHealthOperationInfo.h"
#include "game/battle/weapons/types/damage/IPreHealthOperationStreamProvider.h"
#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/precision/PrecisionConfiguration.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"

namespace Game::Weapons {
namespace {

using Pellan::PellanKeltaIntegration::Load::PrecisionConfiguration;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneDamageMultiplierType;
using Pellan::PellanKeltaIntegration::Load::PrecisionZoneData;
using Pellan::PellanKeltaIntegration::Load::UnitPrecisionZoneConfigurationData;

// An enum read from configuration can hold any value of its underlying type, so kinds are tested
// against the two names instead of being assumed valid.
bool IsKnown(PrecisionZoneDamageMultiplierType kind) {
    return kind == PrecisionZoneDamageMultiplierType::EnemyBaseHp ||
           kind == PrecisionZoneDamageMultiplierType::TorpedoDamage;
}

// Left squared because the zone search just compares distances, and the order is the same without
// the root.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

} // namespace

PrecisionMechanicHandler::PrecisionMechanicHandler() = default;

PrecisionMechanicHandler::PrecisionMechanicHandler(kit::SignalBus* signalBus, OwnershipHandler* ownershipHandler,
                                                   DeathRecordHandler* deathRecordHandler,
                                                   IPreHealthOperationStreamProvider* streamProvider)
    : _signalBus(signalBus), _ownershipHandler(ownershipHandler), _deathRecordHandler(deathRecordHandler),
      _streamProvider(streamProvider) {}

// The subscribed callback captures this, so the subscription has to end before the object does.
PrecisionMechanicHandler::~PrecisionMechanicHandler() {
    Dispose();
}

// The bus must be registered. The other three may come back null, and each is tested where it is
// used: without a provider nothing is hooked, without the ownership handler nothing is announced,
// and without either record a dead unit's hit does not count.
void PrecisionMechanicHandler::Inject(kit::DiContainer& container) {
    _signalBus = &container.Resolve<kit::SignalBus>();
    _ownershipHandler = container.TryResolve<OwnershipHandler>();
    _deathRecordHandler = container.TryResolve<DeathRecordHandler>();
    _streamProvider = container.TryResolve<IPreHealthOperationStreamProvider>();
}

void PrecisionMechanicHandler::OnInitFinishedFor(Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager& configManager) {
    Start(configManager.Get<PrecisionConfiguration>());
}

// Works once: a second call returns at the first test, even if the first call hooked nothing or
// Dispose has run since, because the configuration pointer is never cleared.
void PrecisionMechanicHandler::Start(PrecisionConfiguration& configuration) {
    if (_precisionConfig != nullptr) {
        return;
    }
    // Set before the early returns below, so TryGetAffectedZone can answer even while the hook is
    // not subscribed. DamageRatio is read through this pointer at each hit, while the kind is
    // copied and checked here.
    _precisionConfig = &configuration;
    // The A/B value is read into the enum's byte as it comes; a kind outside
    // the two would otherwise fail every damage in a zone without a ratio of
    // its own.
    _defaultMultiplierType = configuration.DamageMultiplierType;
    if (!IsKnown(_defaultMultiplierType)) {
        kit::Log::Error("PrecisionConfiguration: DamageMultiplierType " +
                        std::to_string(static_cast<int>(_defaultMultiplierType)) +
                        " is neither EnemyBaseHp nor TorpedoDamage; EnemyBaseHp is used");
        _defaultMultiplierType = PrecisionZoneDamageMultiplierType::EnemyBaseHp;
    }
    if (!configuration.PrecisionHitActive) {
        return;
    }
    if (_streamProvider == nullptr) {
        kit::Log::Error("PrecisionMechanicHandler: no damage system in the mission; precision hits deal no extra damage");
        return;
    }
    // Asked once here instead of at each hit. An undeclared signal costs the announcement alone;
    // the damage is still raised.
    _canAnnounce = _signalBus != nullptr && _signalBus->IsSignalDeclared<PrecisionStrikeSignal>();
    if (!_canAnnounce) {
        kit::Log::Error("PrecisionMechanicHandler: PrecisionStrikeSignal is not declared; precision strikes are not "
                        "announced");
    }
    // Fetched before subscribing because the hook reads it. Null is allowed: the lookup in
    // TryGetAffectedZone is then skipped.
    _boxes = UnitHelpers::CurrentCache();
    _healthOperationStreamHandle = _streamProvider->Subscribe(
        [this](const IHealthOperationInfo& info) { OnPreDamageSignalReceived(info); },
        HealthOperationPriorities::PrecisionShotCalculation);
    _isHooked = true;
}

// Can run twice, once by the owner and again from the destructor.
void PrecisionMechanicHandler::Dispose() {
    _healthOperationStreamHandle.Dispose();
    _isHooked = false;
}

// An unknown kind becomes EnemyBaseHp itself, not the configured _defaultMultiplierType.
PrecisionMechanicHandler::MultiplierType PrecisionMechanicHandler::Checked(MultiplierType kind) {
    if (IsKnown(kind)) {
        return kind;
    }
    // One flag serves the whole handler, so after the first report other zones' unknown kinds are
    // replaced silently. Without it the log would gain a line for each such hit.
    if (!_saidUnknownKind) {
        _saidUnknownKind = true;
        kit::Log::Error("PrecisionMechanicHandler: a zone's multiplier type " + std::to_string(static_cast<int>(kind)) +
                        " is neither EnemyBaseHp nor TorpedoDamage; EnemyBaseHp is used");
    }
    return PrecisionZoneDamageMultiplierType::EnemyBaseHp;
}

void PrecisionMechanicHandler::OnPreDamageSignalReceived(const IHealthOperationInfo& info) {
    IHealthOperationData* data = info.OperationData();
    // Zero and positive amounts, such as heals, leave here.
    if (data == nullptr || data->Amount() >= 0 || _precisionConfig == nullptr) {
        return;
    }
    // This type carries the impact position that the zone search needs. It is the same object as
    // data, so Multiply changes the operation seen through both pointers.
    const auto* damage = dynamic_cast<const ProjectileDamageData*>(data);
    if (damage == nullptr) {
        return;
    }
    auto* unit = dynamic_cast<Units::IGameUnit*>(info.Receiver());
    if (unit == nullptr) {
        return;
    }
    const OwnerRef& op = info.Operator();
    auto* projectile = op.As<IProjectile>();
    if (projectile == nullptr) {
        return;
    }
    // A dead unit is normally skipped; the exception is another projectile of the Ammo that killed
    // it.
    if (!unit->IsAlive() && !IsKilledBySameAmmunition(*unit, *projectile)) {
        return;
    }
    const PrecisionZoneData* zone = nullptr;
    if (!TryGetAffectedZone(*unit, unit->UnitType(), *damage, zone)) {
        return;
    }
    // Names must match exactly, and a zone with an empty list affects no projectile.
    const std::vector<std::string>& listed = zone->EffectiveProjectileTypes;
    if (std::find(listed.begin(), listed.end(), projectile->Identifier()) == listed.end()) {
        return;
    }
    // A zero override means "none given": the zone then takes the general ratio and the general
    // kind, and its own kind is ignored. Zero therefore cannot be used to make a zone harmless.
    if (zone->DamageRatioOverride == 0.0f) {
        Multiply(*data, *unit, _precisionConfig->DamageRatio, _defaultMultiplierType);
    } else {
        Multiply(*data, *unit, zone->DamageRatioOverride, Checked(zone->DamageMultiplierType));
    }
    if (_canAnnounce && _ownershipHandler != nullptr &&
        _ownershipHandler->IsOwnedBy(op, Player::PlayerConstants::PlayerOwnershipKey)) {
        // Inside the damage system's pass: the strike's listeners may read
        // the operation being changed (TryGrabCurrentEvent).
        _signalBus->Fire(PrecisionStrikeSignal(unit, projectile));
    }
}

void PrecisionMechanicHandler::Multiply(IHealthOperationData& data, const Units::IGameUnit& unit, float ratio,
                                        MultiplierType kind) const {
    const int amount = data.Amount();
    // Here 1.25 times -10 is -12.5 and becomes -12. This branch does not limit the result to the
    // health left.
    if (kind == PrecisionZoneDamageMultiplierType::TorpedoDamage) {
        // A negative amount's ceiling rounds towards zero.
        data.SetAmount(engine::Mathf::CeilToInt(ratio * static_cast<float>(amount)));
        return;
    }
    // At least the ratio of the unit's full health, or the projectile's own
    // damage where that is more, never more than the unit has left.
    const float share = -ratio * static_cast<float>(unit.BaseHealthPoints());
    // With 400 base health, a ratio of 0.75 and a damage of 100, share is -300 and min(-100, -300)
    // picks -300. An own damage of 350 would stay at -350.
    const int boosted = engine::Mathf::CeilToInt(std::min(static_cast<float>(amount), share));
    // With 120 health left, max(-300, -120) gives -120. A dead unit has 0 left, so its amount
    // becomes 0.
    data.SetAmount(std::max(boosted, -unit.CurrentHealthPoints()));
}

bool PrecisionMechanicHandler::TryGetAffectedZone(const Units::IGameUnit& unit, const ProjectileDamageData& data,
                                                  const PrecisionZoneData*& zone) const {
    return TryGetAffectedZone(unit, unit.UnitType(), data, zone);
}

bool PrecisionMechanicHandler::TryGetAffectedZone(const Units::IGameUnit& unit, UnitType type,
                                                  const ProjectileDamageData& data,
                                                  const PrecisionZoneData*& zone) const {
    // Cleared first so that a false result leaves no earlier zone with the caller. On success it
    // points into the configuration and is valid as long as that is.
    zone = nullptr;
    const UnitPrecisionZoneConfigurationData* zones = nullptr;
    if (_precisionConfig == nullptr || !_precisionConfig->TryGetZoneConfig(type, zones)) {
        return false;
    }
    const engine::Transform* transform = unit.Transform();
    if (transform == nullptr) {
        return false;
    }
    // The type's box once it is known; a unit's type is asked only once a
    // hit, as some units find their unit component to answer it.
    const UnitHelpers::LocalBoundData* cached =
        _boxes != nullptr ? _boxes->UnitColliderBoundDataDictionary.Find(type) : nullptr;
    const UnitHelpers::LocalBoundData box =
        cached != nullptr ? *cached : UnitHelpers::ReturnUnitColliderBoundData(unit, _boxes);
    if (UnitHelpers::IsEmpty(box)) {
        return false;
    }
    // A flat box divides by zero on its flat axis: the point then lies in no
    // zone (infinite or not a number), which is the answer wanted.
    const engine::Vector3 local = transform->InverseTransformPoint(data.ImpactPosition);
    // Turns the local point into fractions of the box, 0 at the low side and 1 at the high side.
    // In a box 100 long round the origin, z = -20 gives (-20 + 50) / 100 = 0.3.
    const engine::Vector3 normalized = (local - (box.LocalCenter - box.Size / 2.0f)) / box.Size;
    float nearest = 0.0f;
    for (const PrecisionZoneData& candidate : zones->ZoneData) {
        if (!candidate.Bounds().Contains(normalized)) {
            continue;
        }
        // Measured in fractions of the box, not in world units, so a long axis weighs no more than
        // a short one.
        const float distance = SquaredDistance(candidate.Position(), normalized);
        // The null test lets the first match in whatever its distance; the strict comparison then
        // keeps the earlier zone on a tie.
        if (zone == nullptr || distance < nearest) {
            zone = &candidate;
            nearest = distance;
        }
    }
    return zone != nullptr;
}

bool PrecisionMechanicHandler::IsKilledBySameAmmunition(const Units::IGameUnit& unit,
                                                        const IProjectile& projectile) const {
    if (_deathRecordHandler == nullptr || _ownershipHandler == nullptr) {
        return false;
    }
    DeathRecordHandler::DeathInfo death;
    if (!_deathRecordHandler->TryGetDeathInfo(&unit, death)) {
        return false;
    }
    double spawnTime = 0.0;
    // Ammo spawned at the very time of the death still counts; a later spawn means the object has
    // been reused since.
    if (!_ownershipHandler->TryGetSpawnTime(death.DeathCause, spawnTime) || spawnTime > death.DeathTime) {
        return false;
    }
    OwnerRef owner;
    // The projectile must have a recorded owner, and that owner must be an Ammo. A unit killed by
    // something else therefore cannot match by sharing, say, a gun as its cause.
    if (!_ownershipHandler->TryGetOwner(OwnerRef::KeyOf(&projectile), owner) || owner.As<Ammo>() == nullptr) {
        return false;
    }
    return owner == death.DeathCause;
}

} // namespace Game::Weapons
