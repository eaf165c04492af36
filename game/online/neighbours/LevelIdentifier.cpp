/*
 * Builds a level's file name from a prefix for its type and its design number: a Regular level
 * with DesignId 12 gives "Level_12".
 */
#include "game/online/neighbours/LevelIdentifier.h"

namespace Game::Online {
namespace {

const char* Prefix(LevelType type) {
    switch (type) {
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
    // Has no prefix of its own and leaves the switch, so it shares "None" with numbers outside the
    // enum: DesignId 3 gives "None_3".
    case LevelType::BonusPlaneHunt:
        break;
    }
    return "None";
}

} // namespace

std::string LevelIdentifier::FileName() const {
    return std::string(Prefix(LevelType)) + "_" + std::to_string(DesignId);
}

} // namespace Game::Online
