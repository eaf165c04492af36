/*
 * Chooses the blueprint a mission is played with and packs it, with its health and ammunition
 * kind, into a MissionVehicleData. GetVehicleData drives the rest: it looks up the selection,
 * tests it against the environment of every chunk, falls back where needed, registers upgrades and
 * only then reads the health. Inject or Use must have supplied the vehicle handler and the data
 * manager before that call. The two mission-scene services are optional and are looked up again on
 * each call while they are not set.
 */
#include "game/battle/mission/MissionVehicleHandler.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "game/battle/flow/types/LevelConfig.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionConfig.h"
#include "game/battle/flow/types/MissionVehicleData.h"
#include "game/battle/player/types/PlayerConstants.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/player/types/VehicleBlueprintContainer.h"
#include "game/battle/player/types/VehicleStatType.h"
#include "game/battle/weapons/PlayerUpgradesManager.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/battle/weapons/stats/StatHandler.h"
#include "game/battle/weapons/types/StatNames.h"
#include "game/battle/weapons/types/TorpedoTypeConverter.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"

namespace Game {

MissionVehicleHandler::VehicleTraits MissionVehicleHandler::BlueprintTraits(
    const Player::PlayerVehicleBlueprint& blueprint) {
    return VehicleTraits{blueprint.ObjectData().EnvironmentType, blueprint.PrimaryAmmunitionId()};
}

// Resolve is used for the two services the choice cannot do without, TryResolve for the two that
// may be null.
void MissionVehicleHandler::Inject(kit::DiContainer& container) {
    Use(&container.Resolve<Weapons::VehicleHandler>(), &container.Resolve<Data::DataManager>(),
        container.TryResolve<Weapons::PlayerUpgradesManager>(), container.TryResolve<Weapons::StatHandler>());
}

// The pointers are borrowed, so the objects must outlive their use here. Every call replaces all
// four, which means that leaving out statHandler clears one given earlier.
void MissionVehicleHandler::Use(Weapons::VehicleHandler* vehicleHandler, Data::DataManager* dataManager,
                                Weapons::PlayerUpgradesManager* playerUpgradesManager,
                                Weapons::StatHandler* statHandler) {
    _vehicleHandler = vehicleHandler;
    _dataManager = dataManager;
    _playerUpgradesManager = playerUpgradesManager;
    _statHandler = statHandler;
}

std::shared_ptr<MissionVehicleData> MissionVehicleHandler::GetVehicleData(const MissionConfig& mission) {
    const std::string selectedId = _dataManager->Get<Data::VehicleData>().SelectedVehicleId.value_or("");
    const Player::PlayerVehicleBlueprint* blueprint = nullptr;
    Player::PlayerVehicleBlueprint* found = nullptr;
    if (_vehicleHandler->TryGetBlueprint(selectedId, found)) {
        blueprint = found;
    } else {
        // An unknown selection falls to the first blueprint of the list, which then has to pass
        // the same chunk test as a selected one.
        kit::Log::Error("Couldn't find the blueprint of " + selectedId + " vehicle!");
        if (!_vehicleHandler->Blueprints().empty()) {
            blueprint = _vehicleHandler->Blueprints().front().get();
        }
    }
    if (!blueprint) {
        throw std::invalid_argument("Couldn't find any player vehicle blueprint to spawn! (Parameter 'vehicleBp')");
    }

    // The selected vehicle is tested for its environment only; being unlocked is asked of the
    // replacements below.
    if (!IsUsableInEveryChunk(*blueprint, mission)) {
        const Data::VehicleData& vehicles = _dataManager->Get<Data::VehicleData>();
        const Player::PlayerVehicleBlueprint* replacement = nullptr;
        // List order decides between candidates: the first unlocked one that fits is taken, with
        // no comparison of strength.
        for (const auto& candidate : _vehicleHandler->Blueprints()) {
            if (vehicles.IsUnlocked(candidate->Identifier()) && IsUsableInEveryChunk(*candidate, mission)) {
                replacement = candidate.get();
                break;
            }
        }
        if (!replacement) {
            kit::Log::Error("Couldn't find any available vehicle for mission " + std::to_string(mission.PlayerLevel) +
                            "!");
            // The default vehicle is taken without the chunk test, and if there is none either,
            // the blueprint chosen above stays. A mission is therefore never left without a
            // vehicle, though the one it gets may not fit every chunk.
            replacement = DefaultVehicle();
        }
        if (replacement) {
            blueprint = replacement;
        }
    }

    // The upgrades are laid in the running mission's stat system; outside a
    // mission there is none, and the health read below is the base value.
    Weapons::PlayerUpgradesManager* upgrades = _playerUpgradesManager;
    // The manager that is found goes into the local pointer alone. The member stays null, so the
    // next mission looks up its own scene's manager and does not keep one from a scene that has
    // ended.
    if (!upgrades) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Mission, upgrades);
    }
    // Registration must precede the BaseHealthFor call below, which reads the health from the stat
    // system; the other way round, health upgrades would be missing from the record.
    if (upgrades) {
        upgrades->RegisterUpgrades(*blueprint);
    }
    auto vehicle = std::make_shared<MissionVehicleData>(blueprint, BaseHealthFor(*blueprint));
    vehicle->VehicleIdentifier = blueprint->Identifier();
    // Read through TraitsOf, so a replaced traits source decides the ammunition kind as well as
    // the environment.
    vehicle->IsPrimaryAmmoTorpedoType =
        Weapons::TorpedoTypeConverter::IsTorpedoType(TraitsOf(*blueprint).PrimaryAmmunition);
    return vehicle;
}

// Uses the blueprint's own traits: a source set with UseTraits has no effect on this static check.
bool MissionVehicleHandler::IsVehicleUsable(const Player::PlayerVehicleBlueprint& blueprint, const LevelConfig& level) {
    return IsVehicleUsable(BlueprintTraits(blueprint).EnvironmentType, level);
}

// Environments are bit flags and one common bit is enough. A vehicle with bits 3 fits a level with
// bit 2, since 3 & 2 is 2; a vehicle with bit 1 does not, since 1 & 2 is 0.
bool MissionVehicleHandler::IsVehicleUsable(LevelEnvironmentType vehicleEnvironment, const LevelConfig& level) {
    return (static_cast<int32_t>(vehicleEnvironment) & static_cast<int32_t>(level.EnvironmentType)) != 0;
}

MissionVehicleHandler::VehicleTraits MissionVehicleHandler::TraitsOf(const Player::PlayerVehicleBlueprint& blueprint) {
    if (_traits) {
        return _traits(blueprint);
    }
    return BlueprintTraits(blueprint);
}

// The traits are asked for once and hold for all chunks. A mission without chunks accepts any
// vehicle.
bool MissionVehicleHandler::IsUsableInEveryChunk(const Player::PlayerVehicleBlueprint& blueprint,
                                                 const MissionConfig& mission) {
    const LevelEnvironmentType environment = TraitsOf(blueprint).EnvironmentType;
    for (const auto& chunk : mission.AllChunks()) {
        if (!IsVehicleUsable(environment, chunk->RuntimeConfig->LevelConfig)) {
            return false;
        }
    }
    return true;
}

const Player::PlayerVehicleBlueprint* MissionVehicleHandler::DefaultVehicle() const {
    const std::shared_ptr<Player::VehicleBlueprintContainer> list = Player::VehicleBlueprintContainer::GetInstance();
    if (!list) {
        return nullptr;
    }
    // GetBlueprint reports an unknown identifier by throwing; it is turned into null here so that
    // the caller can keep the vehicle it already has.
    try {
        return _vehicleHandler->GetBlueprint(list->DefaultId());
    } catch (const std::exception& e) {
        kit::Log::Error(std::string("The default vehicle is unknown: ") + e.what());
        return nullptr;
    }
}

int32_t MissionVehicleHandler::BaseHealthFor(const Player::PlayerVehicleBlueprint& blueprint) const {
    const std::string& stat = Weapons::StatNames::Of(Player::VehicleStatType::HealthPoints);
    Weapons::StatHandler* stats = _statHandler;
    if (!stats) {
        Core::PKSceneContext::TryResolveUsingDi(Core::SceneContextType::Mission, stats);
    }
    // The stat handler's value is asked for under the player's ownership key; without a handler
    // the blueprint's base value stands in.
    const float health = stats ? stats->GetValueFor(Player::PlayerConstants::PlayerOwnershipKey, blueprint, stat)
                               : blueprint.StatData().GetBaseValue(stat);
    // Truncated; a value outside the int range (a configured stat or effect
    // gone wild) would be undefined as a conversion, so it is held to it.
    if (!(health > static_cast<float>(std::numeric_limits<int32_t>::min()))) {
        // The condition is written as a negated "greater than" because NaN fails every comparison:
        // that way NaN lands here too, and is told apart and read as 0.
        return std::isnan(health) ? 0 : std::numeric_limits<int32_t>::min();
    }
    if (health >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    // Only values that fit an int arrive here, so the conversion is defined; 99.9 becomes 99.
    return static_cast<int32_t>(std::trunc(health));
}

} // namespace Game
