/*
 * Keeps the port meta game's counters and indices, imports them from older storage and answers the
 * gold multiplier. The preference and SQL migrations share the same keys, so both cover the same
 * seven values; the two times are not among them. Inject supplies the configuration, and
 * GetPortsMultiplier falls back on the global instance without it.
 */
#include "game/data/player/PortData.h"

#include <iterator>

#include "game/data/config/ConfigManager.h"
#include "game/data/config/sections/progression/MetaGameConfiguration.h"
#include "game/data/migration/PrefsDataMigrator.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Data {

namespace {
using Pellan::PellanKeltaIntegration::RemoteConfig::ConfigManager;

// The preference and database keys of the members, in member order.
constexpr const char* IntKeys[] = {"levelsToCompleteBuilding",    "levelsToCompletePort",
                                   "portIndex",                   "meta_current_building_index",
                                   "meta_active_diorama_index",   "meta_current_diorama_index"};
constexpr const char* PercentKey = "meta_building_completion_percent";
} // namespace

// Asks the configuration anew at each call, so no multiplier is cached here. The index passed is
// the active diorama's, not the current one's.
float PortData::GetPortsMultiplier() const {
    ConfigManager* config = _config ? _config : ConfigManager::Instance();
    if (!config) {
        kit::Log::Error("PortData: no configuration for the port gold multiplier; it reads as 1");
        return 1.0f;
    }
    return config->Get<Pellan::PellanKeltaIntegration::Load::MetaGameConfiguration>().GetPortGoldMultiplier(
        ActiveDioramaIndex);
}

void PortData::Inject(kit::DiContainer& container) {
    DataContainer::Inject(container);
    // Overwrites whatever UseConfig set before, so a configuration chosen by hand has to be given
    // after Inject.
    _config = container.TryResolve<ConfigManager>();
}

void PortData::OnAfterSave(bool cloudWriteSuccess) {
    if (cloudWriteSuccess) {
        SetIsDirty(false);
    }
}

// Works on the stored keys alone; the members change in SqlDataMigrate, which reads the same keys.
void PortData::PrefsDataMigrate(PrefsDataMigrator& migrator) {
    for (const char* key : IntKeys) {
        migrator.ReSaveInt(key);
    }
    migrator.ReSaveFloat(PercentKey);
}

void PortData::SqlDataMigrate(SqlDataMigrator& migrator) {
    // Must stay in the order of IntKeys, since the loop pairs them by position: index 4 joins
    // ActiveDioramaIndex with "meta_active_diorama_index". Two swapped entries would still compile
    // but load into the wrong members.
    int32_t* members[] = {&LevelsToCompleteBuilding, &LevelsToCompletePort, &PortIndex,
                          &CurrentBuildingIndex,     &ActiveDioramaIndex,   &CurrentDioramaIndex};
    for (size_t i = 0; i < std::size(members); ++i) {
        *members[i] = migrator.Int(*this, IntKeys[i], *members[i], 0);
    }
    BuildingCompletionPercent = migrator.Float(*this, PercentKey, BuildingCompletionPercent, 0.0f);
    SetDirty();
}

void PortData::Describe(kit::TypeBuilder<PortData>& t) {
    using C = PortData;
    t.Name("Game.Data.PortData").Base<DataContainer>();
    t.Json("levels_to_complete_building", &C::LevelsToCompleteBuilding);
    t.Json("levels_to_complete_port", &C::LevelsToCompletePort);
    t.Json("port_index", &C::PortIndex);
    t.Json("current_building_index", &C::CurrentBuildingIndex);
    t.Json("active_diorama_index", &C::ActiveDioramaIndex);
    t.Json("current_diorama_index", &C::CurrentDioramaIndex);
    // The JSON name differs from PercentKey, which the migrations use for the same member.
    t.Json("building_complete_percent", &C::BuildingCompletionPercent);
    t.Json("last_ports_visited_time", &C::LastPortsVisitedTime);
    t.Json("last_ports_button_shown_time", &C::LastPortsButtonShownTime);
}

} // namespace Game::Data

KIT_REGISTER_TYPE(Game::Data::PortData)
