#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/flow/types/CharacterType.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/player/types/BoosterType.h"
#include "game/meta/shop/types/RewardData.h"
#include "kit/reflect/ReflectFwd.h"

namespace Pellan::PellanKeltaIntegration::Load {

// One short text shown during a mission: at a player level and chunk, or in
// one level design.
struct MissionHintConfig {
    enum class HintTriggerType : int32_t { WithLevelAndChunkIndex = 0, WithLevelId = 1 };
    // Which hint strategy shows it.
    enum class PlacementType : int32_t { LevelStart = 0, Booster = 1, GameUnit = 2, UnitAttack = 3 };

    // Matching hints show in ascending order of it.
    int32_t Prio = 0;
    HintTriggerType TriggerType = HintTriggerType::WithLevelAndChunkIndex;
    std::string LocKey;
    // Player level and chunk index, for WithLevelAndChunkIndex.
    int32_t Level = 0;
    int32_t ChunkIndex = 0;
    // The level design, for WithLevelId.
    Game::LevelIdentifier LevelIdentifier;
    // Seconds before the hint shows.
    float Delay = 0.0f;
    PlacementType Placement = PlacementType::LevelStart;
    // What the hint refers to.
    Game::UnitType UnitType = Game::UnitType::None;
    std::string AmmoId;
    Game::BoosterType BoosterType = Game::BoosterType::Undefined;
    std::string SecondaryLocKey;
    // The hint has its own speaker, CharacterType.
    bool OverrideCharacterType = false;
    Game::CharacterType CharacterType = Game::CharacterType::None;
    // What the hint grants when it shows.
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> Rewards;

    bool HasKnownTriggerType() const;
    // A hint keeps only what its trigger uses: a level-id hint has no level
    // and chunk, a level-and-chunk hint no level design, and without its own
    // speaker the speaker is None. Runs after reading and before writing; a
    // trigger type the game does not know is reported and left alone.
    void ClearUnusedMembers();

    static void Describe(kit::TypeBuilder<MissionHintConfig>& type);
};
void Describe(kit::EnumBuilder<MissionHintConfig::HintTriggerType>& e);
void Describe(kit::EnumBuilder<MissionHintConfig::PlacementType>& e);

} // namespace Pellan::PellanKeltaIntegration::Load
