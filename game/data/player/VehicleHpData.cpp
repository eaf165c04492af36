/*
 * Keeps HP and write times in two maps under the same vehicle identifier, both written in SetHp.
 * GetHp goes through SetHp for an unknown vehicle, so a first read also clamps, stamps and marks
 * the container dirty. OnAfterSave clears that mark only when the cloud write succeeded.
 */
#include "game/data/player/VehicleHpData.h"

#include <algorithm>

#include "game/core/util/time/ITimeProvider.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

void VehicleHpData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    _timeProvider = container.TryResolve<Online::ITimeProvider>();
}

float VehicleHpData::GetHp(const std::string& vehicleId, float baseHp) {
    const auto found = _hps.find(vehicleId);
    if (found != _hps.end()) {
        return found->second;
    }
    SetHp(vehicleId, baseHp);
    return _hps[vehicleId];
}

void VehicleHpData::SetHp(const std::string& vehicleId, float hp) {
    // std::max keeps its first argument when the comparison is false, so a NaN is stored as 0,
    // just as -20 is.
    _hps[vehicleId] = std::max(0.0f, hp);
    _lastUpdateTimes[vehicleId] = UtcNow();
    SetDirty();
}

kit::DateTime VehicleHpData::GetUpdateTime(const std::string& vehicleId) const {
    const auto found = _lastUpdateTimes.find(vehicleId);
    // The fallback is a fresh clock reading that is not stored, so asking for the time neither
    // adds an entry nor marks the container dirty.
    return found != _lastUpdateTimes.end() ? found->second : UtcNow();
}

void VehicleHpData::SetIntroduced() {
    Introduced = true;
    SetDirty();
}

void VehicleHpData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

kit::DateTime VehicleHpData::UtcNow() const {
    return _timeProvider ? _timeProvider->UtcNow() : kit::DateTime::UtcNow();
}

void VehicleHpData::Describe(kit::TypeBuilder<VehicleHpData>& type) {
    using C = VehicleHpData;
    type.Name("Game.Data.VehicleHpData").Base<DataContainer>();
    type.Field("_hps", &C::_hps, kit::MemberAccess::Private).Json("hp_data");
    type.Field("_lastUpdateTimes", &C::_lastUpdateTimes, kit::MemberAccess::Private).Json("last_update_times");
    type.Field("Introduced", &C::Introduced).Json("introduced");
}

} // namespace Game::Data
