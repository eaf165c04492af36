#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/hud/types/EgpReward.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"
#include "game/core/util/tasks/ObservableEvent.h"

namespace Game::Core::UI {

// What the loss screen shows and the player's choice on it: the screen
// raises one of the three events; the mission flow waits for the first.
class LoseScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    LoseScreenProperties() = default;
    LoseScreenProperties(::Game::LoseType loseType, std::shared_ptr<::Game::MissionConfig> missionConfig,
                         int32_t shipsLeft, int32_t planesLeft, int32_t possibleUpgradePoints,
                         int32_t possibleMetaPoints, int32_t possibleRankPoints)
        : MissionConfig(std::move(missionConfig)), ShipsLeft(shipsLeft), PlanesLeft(planesLeft),
          PossibleUpgradePoints(possibleUpgradePoints), PossibleMetaPoints(possibleMetaPoints),
          PossibleRankPoints(possibleRankPoints), LoseType(loseType) {}

    std::shared_ptr<::Game::MissionConfig> MissionConfig;
    int32_t ShipsLeft = 0;
    int32_t PlanesLeft = 0;
    // What the level would have paid if won: upgrade points, gold hammers,
    // rank points.
    int32_t PossibleUpgradePoints = 0;
    int32_t PossibleMetaPoints = 0;
    int32_t PossibleRankPoints = 0;
    ::Game::LoseType LoseType = ::Game::LoseType::None;

    // Play the mission again from its start.
    ObservableEvent<> OnGameRestarted;
    // Leave the mission; true goes to the armory.
    ObservableEvent<bool> OnAbort;
    // A continue offer was taken.
    ObservableEvent<EgpReward> RewardGranted;
};

} // namespace Game::Core::UI
