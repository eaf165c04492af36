/*
 * Keeps owned and accessible vehicles as two lists of ids, searched linearly by one helper, next
 * to the selected id. Every setter and the migration end by marking the container dirty, and only
 * a save with a successful cloud write clears that mark.
 */
#include "game/data/player/VehicleData.h"
#include "game/data/migration/SqlDataMigrator.h"

#include <algorithm>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {
namespace {

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

bool VehicleData::IsUnlocked(const std::string& id) const {
    return Holds(_unlockedVehicles, id);
}

bool VehicleData::IsAccessed(const std::string& id) const {
    return IsUnlocked(id) || Holds(_accessedVehicles, id);
}

void VehicleData::SetUnlocked(const std::string& id) {
    // Keeping ids unique matters beyond the search: UnlockedSubmarineCount is simply the size of
    // this list.
    if (!Holds(_unlockedVehicles, id)) {
        _unlockedVehicles.push_back(id);
    }
    SetDirty();
}

void VehicleData::SetAccessed(const std::string& id) {
    if (!Holds(_accessedVehicles, id)) {
        _accessedVehicles.push_back(id);
    }
    SetDirty();
}

void VehicleData::SetLocked(const std::string& id) {
    // Removes every occurrence of the id. The access list is left alone, so a locked vehicle that
    // is on it still counts as accessed.
    _unlockedVehicles.erase(std::remove(_unlockedVehicles.begin(), _unlockedVehicles.end(), id),
                            _unlockedVehicles.end());
    SetDirty();
}

void VehicleData::SetSelectedVehicle(const std::string& id) {
    SelectedVehicleId = id;
    SetDirty();
}

void VehicleData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

void VehicleData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // The old storage names say Submarine; they must stay as they are, since the old values are
    // looked up by them.
    SelectedVehicleId = migrator.String(*this, "SelectedSubmarineId", SelectedVehicleId);
    migrator.Json(*this, "UnlockedSubmarines", _unlockedVehicles);
    // Marked even when the migration brought no new value.
    SetDirty();
}

void VehicleData::Describe(kit::TypeBuilder<VehicleData>& type) {
    using C = VehicleData;
    type.Name("Game.Data.VehicleData").Base<DataContainer>();
    // With no vehicle selected, the key is left out of the save instead of being written as null.
    type.Field("SelectedVehicleId", &C::SelectedVehicleId).Json("selected_vehicle_id").OmitNull();
    type.Field("_unlockedVehicles", &C::_unlockedVehicles, kit::MemberAccess::Private).Json("unlocked_vehicles");
    type.Field("_accessedVehicles", &C::_accessedVehicles, kit::MemberAccess::Private).Json("accessed_vehicles");
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::VehicleData)
