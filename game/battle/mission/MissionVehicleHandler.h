#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Data {
class DataManager;
}

namespace Game::Weapons {
class PlayerUpgradesManager;
class StatHandler;
class VehicleHandler;
} // namespace Game::Weapons

namespace Game {

// Picks the player's vehicle for a mission: the selected one when it can
// fight every chunk, else the first unlocked one that can, else the default
// vehicle; registers its upgrades and reads its health for the player.
class MissionVehicleHandler final {
public:
    // What the mission asks of a vehicle beyond its identifier and stats:
    // where it can fight and what it fires first, as the blueprint's file
    // names them; tests may give their own answers.
    struct VehicleTraits {
        LevelEnvironmentType EnvironmentType = LevelEnvironmentType::Regular;
        std::string PrimaryAmmunition;
    };
    using TraitsSource = std::function<VehicleTraits(const Player::PlayerVehicleBlueprint&)>;
    static VehicleTraits BlueprintTraits(const Player::PlayerVehicleBlueprint& blueprint);

    void Inject(kit::DiContainer& container);
    // The upgrades manager and the stat handler are the mission scene's;
    // without them given, each choice looks for the running mission's, and
    // outside a mission no upgrades are laid and the health is the
    // blueprint's base value (no effects exist then).
    void Use(Weapons::VehicleHandler* vehicleHandler, Data::DataManager* dataManager,
             Weapons::PlayerUpgradesManager* playerUpgradesManager, Weapons::StatHandler* statHandler = nullptr);
    void UseTraits(TraitsSource traits) { _traits = std::move(traits); }

    // A new record on every call. Throws std::invalid_argument when there is
    // no vehicle blueprint at all.
    std::shared_ptr<MissionVehicleData> GetVehicleData(const MissionConfig& mission);

    // The vehicle's environments and the level's share a flag.
    static bool IsVehicleUsable(const Player::PlayerVehicleBlueprint& blueprint, const LevelConfig& level);
    static bool IsVehicleUsable(LevelEnvironmentType vehicleEnvironment, const LevelConfig& level);

private:
    VehicleTraits TraitsOf(const Player::PlayerVehicleBlueprint& blueprint);
    bool IsUsableInEveryChunk(const Player::PlayerVehicleBlueprint& blueprint, const MissionConfig& mission);
    const Player::PlayerVehicleBlueprint* DefaultVehicle() const;
    int32_t BaseHealthFor(const Player::PlayerVehicleBlueprint& blueprint) const;

    Weapons::VehicleHandler* _vehicleHandler = nullptr;
    Data::DataManager* _dataManager = nullptr;
    Weapons::PlayerUpgradesManager* _playerUpgradesManager = nullptr;
    Weapons::StatHandler* _statHandler = nullptr;
    TraitsSource _traits;
};

} // namespace Game
