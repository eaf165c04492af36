#include "game/battle/flow/types/LevelIdentifier.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game {

std::string_view LevelIdentifier::GetLevelPrefix(Game::LevelType levelType) {
    switch (levelType) {
    case LevelType::Regular:
        return "Level";
    case LevelType::Tutorial:
        return "Tutorial";
    case LevelType::BonusAirplane:
        return "BonusLevel";
    case LevelType::BonusCargoHunt:
        return "BonusCargoLevel";
    case LevelType::BonusParatrooperHunt:
        return "BonusParatrooperLevel";
    case LevelType::BonusPlaneHunt:
        break;
    }
    return "None";
}

std::string LevelIdentifier::FileName() const {
    return std::string(GetLevelPrefix(LevelType)) + "_" + std::to_string(DesignId);
}

void LevelIdentifier::Describe(kit::TypeBuilder<LevelIdentifier>& type) {
    type.Name("Game.LevelIdentifier");
    type.Field("DesignId", &LevelIdentifier::DesignId).Json("design_id");
    // Level files and the level tools hold the kind as its number.
    type.Field("LevelType", &LevelIdentifier::LevelType).Json("level_type").EnumAsNumber();
}

} // namespace Game
