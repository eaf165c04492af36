/*
 * Stores upgrade levels in two maps, one keyed by type and one by a text made of vehicle id and
 * type name. Reads share one helper that supplies the lowest level, and writes go through the
 * setters, which mark the container dirty. The gun transfer and the database migration use those
 * same setters, so they leave a mark only when they store a level.
 */
#include "game/data/player/UpgradeData.h"
#include "kit/reflect/EnumInfo.h"
#include "game/data/storage/DataBaseService.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/migration/PrefsDataMigrator.h"

#include <algorithm>
#include <array>

#include "game/battle/player/types/UpgradeTypes.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {
namespace {

// Searches instead of using operator[], so reading a level never adds an entry to the saved map.
template <class Map, class Key> int32_t LevelOf(const Map& levels, const Key& key) {
    const auto found = levels.find(key);
    return found == levels.end() ? 1 : std::max(found->second, 1);
}

} // namespace

int32_t UpgradeData::Get(EAdsPlacementType type) const {
    return LevelOf(_upgradeLevels, type);
}

void UpgradeData::Set(EAdsPlacementType type, int32_t level) {
    // Stored as given; the lower bound of 1 is applied only when reading.
    _upgradeLevels[type] = level;
    SetDirty();
}

int32_t UpgradeData::Get(EAdsPlacementType type, const std::string& vehicleId) const {
    return LevelOf(_vehicleUpgradeLevels, VehicleKey(vehicleId, type));
}

void UpgradeData::Set(EAdsPlacementType type, int32_t level, const std::string& vehicleId) {
    _vehicleUpgradeLevels[VehicleKey(vehicleId, type)] = level;
    SetDirty();
}

std::string UpgradeData::VehicleKey(const std::string& vehicleId, EAdsPlacementType type) {
    // The type's name becomes part of the saved key, so renaming an enum entry would cut off the
    // levels stored under the old name.
    return vehicleId + "_" + kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type));
}

void UpgradeData::TransferGunUpgrades() {
    using T = EAdsPlacementType;
    struct Follow {
        T shared;
        std::array<T, 2> followers;
    };
    // No follower is itself a shared type, so the order of the rows and of the walk below does not
    // affect the result.
    static constexpr std::array<Follow, 3> Follows{{
        {T::GunAccuracy, {T::MachineGunAccuracy, T::GatlingGunAccuracy}},
        {T::GunReload, {T::MachineGunRoundsPerMinute, T::GatlingGunRoundsPerMinute}},
        {T::GunDamage, {T::MachineGunDamage, T::GatlingGunDamage}},
    }};
    for (T type : Pellan::PellanKeltaIntegration::UpgradeTypes) {
        for (const Follow& follow : Follows) {
            if (follow.shared != type) {
                continue;
            }
            // Only global levels take part. A shared level never stored reads as 1 and so raises
            // nothing.
            const int32_t level = Get(type);
            for (T follower : follow.followers) {
                // With a shared level of 5 and followers at 3 and 7, the first becomes 5 and the
                // second stays. A second run finds nothing lower and leaves no dirty mark.
                if (Get(follower) < level) {
                    Set(follower, level);
                }
            }
        }
    }
}

void UpgradeData::OnAfterSave(bool cloudWriteSuccess) {
    // After a failed cloud write the mark stays, so the change is still pending for the next save.
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void UpgradeData::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    for (EAdsPlacementType type : Pellan::PellanKeltaIntegration::UpgradeTypes) {
        migrator.ReSaveInt(kit::EnumOf<EAdsPlacementType>().ToText(static_cast<uint64_t>(type)));
    }
}

void UpgradeData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // Every placement the old game could have stored a level under, not only
    // today's upgrade types; only a stored level changes anything.
    for (const kit::EnumInfo::Entry& entry : kit::EnumOf<EAdsPlacementType>().Entries()) {
        // The fallback of 0 stands for nothing stored, so a stored 0 is skipped as well.
        const int32_t level = migrator.Db.GetInt(entry.name, 0);
        if (level != 0) {
            // Replaces a level already held for this type, even a higher one.
            Set(static_cast<EAdsPlacementType>(static_cast<int64_t>(entry.bits)), level);
        }
    }
}

void UpgradeData::Describe(kit::TypeBuilder<UpgradeData>& type) {
    using C = UpgradeData;
    type.Name("Game.Data.UpgradeData").Base<DataContainer>();
    type.Field("_upgradeLevels", &C::_upgradeLevels, kit::MemberAccess::Private).Json("upgrade_levels");
    type.Field("_vehicleUpgradeLevels", &C::_vehicleUpgradeLevels, kit::MemberAccess::Private)
        .Json("vehicle_upgrade_levels");
    type.Field("_vehicleUpgradesSeparated", &C::_vehicleUpgradesSeparated, kit::MemberAccess::Private)
        .Json("vehicle_upgrades_separated");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::UpgradeData)
