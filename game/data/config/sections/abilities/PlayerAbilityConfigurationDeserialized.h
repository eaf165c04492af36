#pragma once

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/data/config/sections/abilities/PlayerAbilityConfigurationDataContainer.h"

namespace Pellan::PellanKeltaIntegration::Load {

// The typed part of PlayerAbilityConfiguration: every ability's record.
// Shipped in
// "Configs/Pellan.PellanKeltaIntegration.Load.PlayerAbilityConfigurationDeserialized";
// the content-server file replaces "ability_config_data_container".
class PlayerAbilityConfigurationDeserialized {
public:
    PlayerAbilityConfigurationDataContainer DataContainer;

    // The first record of the kind; false (and no data) when none.
    bool TryGetAbilityConfigurationData(Game::AbilityType type, const PlayerAbilityConfigurationData*& data) const {
        data = DataContainer.Find(type);
        return data != nullptr;
    }
    // A record exists and is enabled.
    bool IsEnabled(Game::AbilityType type) const;
    // Enabled, and the player meets its unlock requirement.
    bool IsAvailable(Game::AbilityType type) const;
    // Available, and its availability data exists and accepts the level.
    bool CanBeUsedInLevel(Game::AbilityType type, const Game::LevelRuntimeConfig& level) const;
    // The record's activation type; OnLevelStart without a record.
    AbilityActivationType GetActivationType(Game::AbilityType type) const;

    static void Describe(kit::TypeBuilder<PlayerAbilityConfigurationDeserialized>& type);
};

} // namespace Pellan::PellanKeltaIntegration::Load
