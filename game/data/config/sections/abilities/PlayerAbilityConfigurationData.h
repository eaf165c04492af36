#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/battle/player/types/AbilityType.h"
#include "game/data/config/sections/ConfigIdLookup.h"
#include "game/data/config/sections/abilities/AbilityConfigDataBase.h"
#include "game/data/config/sections/abilities/ScoreData.h"
#include "game/data/config/sections/levels/AvailabilityData.h"
#include "game/data/config/sections/progression/UnlockConfiguration.h"

namespace Pellan::PellanKeltaIntegration::Load {

// Whether an ability switches itself on at level start or waits for the
// player.
enum class AbilityActivationType : int32_t { OnLevelStart = 0, Manual = 1 };
void Describe(kit::EnumBuilder<AbilityActivationType>& e);

// How an ability's cooldown refills: by time, or by score events.
enum class CooldownType : int32_t { Timer = 0, ScoreBased = 1 };
void Describe(kit::EnumBuilder<CooldownType>& e);

// One ability: whether it exists, when it unlocks, where it may be used, how
// it starts and how its cooldown refills.
class PlayerAbilityConfigurationData {
public:
    Game::AbilityType AbilityType = Game::AbilityType::Unidentified;
    bool IsEnabled = false;
    // Levels where it may be used; absent means nowhere.
    std::optional<Load::AvailabilityData> AvailabilityData;
    Load::UnlockConfiguration UnlockConfiguration;
    Load::AbilityActivationType AbilityActivationType = Load::AbilityActivationType::OnLevelStart;
    Load::CooldownType CooldownType = Load::CooldownType::Timer;
    // Seconds of a Timer cooldown, 0 or more.
    float CooldownDuration = 0.0f;
    // The ability kind's own settings, of the class its "type_name" names.
    std::shared_ptr<AbilityConfigDataBase> AbilityConfigData;
    // Refill rules of a ScoreBased cooldown; absent for a Timer one.
    std::optional<std::vector<Load::ScoreData>> scoreData;

    // The first refill rule of that score type (the rules by type are looked
    // up from a table built on the first question); null when none.
    const Load::ScoreData* ScoreData(Load::ScoreType scoreType) const;
    // Every fill ratio of the refill rules and of their ammunition overrides
    // times the factor, in place.
    void MultiplyAllRatios(float factor);

    // Before writing: a ScoreBased ability writes no cooldown, a Timer one no
    // refill rules; another cooldown type throws std::out_of_range.
    void OnBeforeSerialize();

    static void Describe(kit::TypeBuilder<PlayerAbilityConfigurationData>& type);

private:
    ConfigIdLookup<Load::ScoreData, &Load::ScoreData::ScoreType> _scoreDataByType;
};

} // namespace Pellan::PellanKeltaIntegration::Load
