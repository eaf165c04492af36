/*
 * Lets headers name the weapon types without including their definitions, which cuts include
 * chains and breaks cycles between them. A class declared here is incomplete: pointers, references
 * and function signatures may use it, but a by-value member, a base class or a member call needs
 * the defining header. TorpedoTypeConverter works this way, with its header naming IHaveIdentity
 * by reference and its .cpp including the full type before calling Identifier.
 */
#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/battle/weapons/types, for headers that only name its types.

namespace Game::Core::UI {

// Declared in its own namespace, because the same line inside Game::Weapons would introduce a
// different, never defined class.
class Target;

} // namespace Game::Core::UI

namespace Game::Weapons {

class AbsoluteHealStrategy;
struct AddressHash;
class AffectlessOperationSignal;
class AmmoBlueprintData;
class AmmoFiredSignal;
struct AmmunitionSwitchRequestSignal;
struct AmmunitionSwitchedSignal;
class BlueprintObjectDeSpawnedSignal;
class BlueprintObjectSpawnedSignal;
// An enum declared with its underlying type is already complete, so it can be passed and stored by
// value; only its enumerators need the defining header. The underlying type must match the
// definition, or a file that sees both does not compile.
enum class BlueprintType : uint8_t;
enum class CameraMode : uint8_t;
class DamageOperationData;
class DamageOperationInfo;
class DamageOperationSignal;
// Four bytes and signed, unlike the one-byte enums around it.
enum class EnemyGunType : int32_t;
struct FireButtonStateChangedSignal;
class FlatDamageStrategy;
class FlatHealStrategy;
class GuidedAmmoParameters;
struct GunSwitchRequestSignal;
enum class GunSwitchType : uint8_t;
struct GunSwitchedSignal;
class HealOperationData;
class HealOperationInfo;
class HealOperationSignal;
class HealthOperationInfoBase;
class HealthOperationSignalBase;
class IAmmoFiredSignal;
class IArsenal;
class IBlueprintObject;
class IBlueprintObjectData;
class IBlueprintObjectDeSpawnedSignal;
class IBlueprintObjectSpawnedSignal;
class IBullet;
class IContainStats;
class IDamageOperationInfo;
class IDamageStrategy;
class IDealDamage;
class IHaveColliders;
class IHaveHealthPoints;
class IHaveIdentity;
class IHaveStats;
class IHealOperationInfo;
class IHealStrategy;
class IHealthOperationData;
class IHealthOperationInfo;
class IHealthOperationRequestSignal;
class IHealthOperationStep;
class IHealthOperationStrategy;
class IObjectBlueprint;
class IPlayerHealthChangedSignal;
class IPlayerRevealedSignal;
class IPreHealthOperationStreamProvider;
class IProjectile;
class IProjectileCollisionSignal;
class IProjectileData;
class IProjectileTriggerSignal;
class IStat;
class IStatData;
class IStatHandler;
class IStatsObjectDeSpawnedSignal;
class IStatsObjectSpawnedSignal;
class IUnitHealthChangedSignal;
class LethalOperationSignal;
// The template declarations must keep the same parameter list as their definitions; a parameter
// added there has to be added here too.
template <class TObject, class TObjectData, class TStatData>
class ObjectBlueprintBase;
class OffsetData;
class OneShotDamageStrategy;
// Enough for a reference such as the one Operator() returns; HealthOperationInfoBase stores an
// OwnerRef by value and so needs the full definition.
class OwnerRef;
struct OwnerRefHash;
class PlayerFiredSignal;
struct PlayerGunSystemsActivationStateChangedSignal;
struct PlayerGunSystemsInitializedSignal;
struct PlayerGunSystemsToggleRequestSignal;
class PlayerGunSystemsWillInitializeSignal;
class PlayerHealthChangedSignal;
class PlayerHealthDamagedSignal;
class PlayerHealthDepletedSignal;
class PlayerHealthRecoveredSignal;
struct PlayerVehicleEnvironmentTypeChangedSignal;
struct PlayerVehicleInitializedSignal;
struct PrecisionStrikeSignal;
struct ProjectileCollisionSignal;
class ProjectileDamageData;
class ProjectileLaunchData;
struct ProjectileTriggerSignal;
struct RequestPeriscopeWetnessSignal;
template <class TEnum>
class Stat;
class StatBase;
template <class TType>
class StatDataBase;
struct StatNames;
enum class TorpedoType : uint8_t;
class TorpedoTypeConverter;
class UnitDestroyedSignal;
class UnitHealthChangedSignal;
class UnitHealthDamagedSignal;
class UnitHealthRecoveredSignal;

} // namespace Game::Weapons
