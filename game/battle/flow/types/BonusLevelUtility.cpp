/*
 * Converts between bonus kinds and level kinds with one switch per direction. The two are not full
 * inverses: HtmlGame becomes BonusAirplane, which comes back as LegacyPlaneHunt.
 */
#include "game/battle/flow/types/BonusLevelUtility.h"

namespace Pellan::PellanKeltaIntegration::Load {

BonusLevelType BonusLevelUtility::ToBonusLevelType(Game::LevelType levelType) {
    switch (levelType) {
    case Game::LevelType::BonusPlaneHunt:
        return BonusLevelType::TimeLimitedPlaneHunt;
    case Game::LevelType::BonusCargoHunt:
        return BonusLevelType::CargoShipHunt;
    case Game::LevelType::BonusParatrooperHunt:
        return BonusLevelType::ParatrooperHunt;
    default:
        // Regular and Tutorial end up here as well, so a caller that may hold one should ask
        // IsBonusLevel first.
        return BonusLevelType::LegacyPlaneHunt;
    }
}

Game::LevelType BonusLevelUtility::ToLevelType(BonusLevelType bonusLevelType) {
    switch (bonusLevelType) {
    case BonusLevelType::TimeLimitedPlaneHunt:
        return Game::LevelType::BonusPlaneHunt;
    case BonusLevelType::ParatrooperHunt:
        return Game::LevelType::BonusParatrooperHunt;
    case BonusLevelType::CargoShipHunt:
        return Game::LevelType::BonusCargoHunt;
    // Named instead of left to a default, which lets compilers warn when a new kind is unhandled.
    case BonusLevelType::HtmlGame:
    case BonusLevelType::LegacyPlaneHunt:
        break;
    }
    return Game::LevelType::BonusAirplane;
}

// Decided by exclusion, so a level kind added later counts as bonus until it is excluded here.
bool BonusLevelUtility::IsBonusLevel(Game::LevelType levelType) {
    return levelType != Game::LevelType::Regular && levelType != Game::LevelType::Tutorial;
}

} // namespace Pellan::PellanKeltaIntegration::Load
