/*
 * Merges ammunition overrides into a blueprint's data and ties the fields of three record types to
 * JSON keys. The value limits sit in hooks around reading and writing, not in setters, so the
 * public fields can hold other values in between. Ammunition data has a hook on both sides; launch
 * entries and steering limits have one only before writing.
 */
#include "game/battle/weapons/types/AmmoBlueprintData.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {
namespace {

constexpr float MinimumSteeringVelocity = 0.1f;

} // namespace

bool AmmoBlueprintData::UpdateData(const IBlueprintObjectData& overrideData) {
    // The pointer form of dynamic_cast gives null for data of another kind, so a refusal comes
    // before any field is touched.
    const auto* other = dynamic_cast<const AmmoBlueprintData*>(&overrideData);
    if (!other) {
        return false;
    }
    if (other->ProjectileData) {
        ProjectileData = other->ProjectileData;
    }
    if (other->IsGuided && other->GuidedAmmoParameters) {
        GuidedAmmoParameters = other->GuidedAmmoParameters;
    }
    // A plain float cannot say "not set", unlike the optionals above: an override left at its
    // defaults puts both multipliers back to 1.
    DamageMultiplier = other->DamageMultiplier;
    CooldownMultiplier = other->CooldownMultiplier;
    return true;
}

bool AmmoBlueprintData::operator==(const AmmoBlueprintData& other) const {
    // Absent launch entries and an empty list count as different, and the order of the entries
    // matters.
    return ProjectileData == other.ProjectileData && DamageMultiplier == other.DamageMultiplier &&
           CooldownMultiplier == other.CooldownMultiplier && IsGuided == other.IsGuided &&
           GuidedAmmoParameters == other.GuidedAmmoParameters;
}

void AmmoBlueprintData::RaiseDamageMultiplier() {
    DamageMultiplier = std::max(DamageMultiplier, MinimumDamageMultiplier);
}

void ProjectileLaunchData::Describe(kit::TypeBuilder<ProjectileLaunchData>& type) {
    using C = ProjectileLaunchData;
    type.Name("Game.Weapons.ProjectileLaunchData").OnBeforeWrite([](C& data) {
        if (!data.UseOffset) {
            data.OffsetData.reset();
        }
        // With UseDelay off, a FireDelay of 2.5 becomes 0, the field's default, which OmitDefault
        // then leaves out.
        if (!data.UseDelay) {
            data.FireDelay = 0.0f;
        }
    });
    type.Field("ProjectileId", &C::ProjectileId).Json("projectile_id");
    type.Field("UseOffset", &C::UseOffset).Json("use_offset");
    type.Field("OffsetData", &C::OffsetData).Json("offset_data").OmitNull();
    type.Field("UseDelay", &C::UseDelay).Json("use_delay");
    type.Field("FireDelay", &C::FireDelay).Json("fire_delay").OmitDefault();
}

void GuidedAmmoParameters::Describe(kit::TypeBuilder<GuidedAmmoParameters>& type) {
    using C = GuidedAmmoParameters;
    type.Name("Game.Weapons.GuidedAmmoParameters").OnBeforeWrite([](C& data) {
        // There is no such hook after reading, so a limit read as 0 stays 0 in memory until a
        // write raises it to 0.1.
        data.MaxYawVelocity = std::max(data.MaxYawVelocity, MinimumSteeringVelocity);
        data.MaxPitchVelocity = std::max(data.MaxPitchVelocity, MinimumSteeringVelocity);
    });
    type.Field("VelocityInterval", &C::VelocityInterval).Json("velocity_interval");
    type.Field("MaxYawVelocity", &C::MaxYawVelocity).Json("max_yaw_velocity");
    type.Field("MaxPitchVelocity", &C::MaxPitchVelocity).Json("max_pitch_velocity");
}

void AmmoBlueprintData::Describe(kit::TypeBuilder<AmmoBlueprintData>& type) {
    using C = AmmoBlueprintData;
    type.Name("Game.Weapons.AmmoBlueprintData")
        .OnAfterRead([](C& data) { data.RaiseDamageMultiplier(); })
        .OnBeforeWrite([](C& data) {
            // Repeated because the field may have been set, or merged by UpdateData, since the
            // read: 0 becomes 0.01, while 1.5 stays.
            data.RaiseDamageMultiplier();
            if (!data.IsGuided) {
                data.GuidedAmmoParameters.reset();
            }
        });
    type.Field("ProjectileData", &C::ProjectileData).Json("projectile_data");
    type.Field("DamageMultiplier", &C::DamageMultiplier).Json("damage_multiplier");
    type.Field("CooldownMultiplier", &C::CooldownMultiplier).Json("cooldown_multiplier");
    type.Field("IsGuided", &C::IsGuided).Json("is_guided");
    type.Field("GuidedAmmoParameters", &C::GuidedAmmoParameters).Json("guided_params").OmitNull();
}

} // namespace Game::Weapons
