/*
 * Answers questions about the booster option handed to a slot, falling back to a default
 * identifier, null or Undefined when a link in the chain is missing, and keeps the look and option
 * a slot was last shown with.
 */
#include "game/battle/hud/boosters/BoosterUIBase.h"

#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/data/config/sections/boosters/BoosterConfig.h"

namespace Game::Core::UI {

Game::LevelIdentifier BoosterUIProperties::LevelIdentifier() const {
    return MissionChunk && MissionChunk->RuntimeConfig ? MissionChunk->RuntimeConfig->LevelIdentifier
                                                       : Game::LevelIdentifier();
}

const Pellan::PellanKeltaIntegration::Load::BoosterConfig* BoosterUIProperties::BoosterConfig() const {
    return BoosterOption ? BoosterOption->BoosterConfig : nullptr;
}

Game::BoosterType BoosterUIProperties::BoosterType() const {
    return BoosterOption ? BoosterOption->Type : Game::BoosterType::Undefined;
}

bool BoosterUIProperties::RvEnabled() const {
    const Pellan::PellanKeltaIntegration::Load::BoosterConfig* row = BoosterConfig();
    // An option without a config row also counts as a video booster: a null row or a price of 0
    // gives true, a price of 700 gives false.
    return row == nullptr || row->PointsPrice == 0;
}

Game::BoosterType BoosterUIBase::BoosterType() const {
    return _boosterOption ? _boosterOption->Type : Game::BoosterType::Undefined;
}

void BoosterUIBase::ShowBooster(const BoosterUIProperties& properties) {
    _viewConfig = properties.ViewConfig;
    _boosterOption = properties.BoosterOption;
}

} // namespace Game::Core::UI
