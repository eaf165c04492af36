#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/core/ui/types/ScreenPropertiesBase.h"

namespace Game::Core::UI {

// What the win screen shows of a won mission: its result, the rewards it
// paid and the breakdown of its points, per kind of deed a count and the
// points each is worth. A snapshot taken when the screen opens; the screen
// raises the two balances itself when the player takes the multiplier.
class WinScreenProperties final : public Lumarth::UIFramework::ScreenPropertiesBase {
public:
    std::shared_ptr<::Game::MissionResultData> MissionResultData;
    // The player level the mission was played at; 0 is the first mission.
    int32_t Level = 0;
    // The upgrade-point balance, the mission's points already in it.
    int64_t PointsAllCount = 0;
    // Upgrade points the mission paid.
    int32_t PointsLevelCount = 0;
    // Rank points the port bonus added.
    int32_t PortsRankPoints = 0;
    int32_t TorpedoLeft = 0;
    int32_t ShipDestroyed = 0;
    int32_t BossDestroyed = 0;
    int32_t PlanesDestroyed = 0;
    int32_t PerfectHitCount = 0;
    // Rank points of the mission without the port bonus.
    int32_t MissionRankPoints = 0;
    int32_t ShipHitPoint = 0;
    int32_t BossHitPoint = 0;
    int32_t PlaneHitPoint = 0;
    int32_t PerfectHitPoints = 0;
    int32_t TorpedoLeftPoint = 0;
    int32_t PeopleKilled = 0;
    int32_t PeoplePointReward = 0;
    int32_t ParatrooperPlaneDestroyed = 0;
    int32_t ParatrooperPlanePointReward = 0;
    int32_t CargoDestroyed = 0;
    int32_t CargoPointReward = 0;
    // Gold hammers the mission paid.
    int32_t GoldLevelCount = 0;
    // The gold-hammer balance, the mission's hammers already in it.
    int64_t TotalGoldCurrency = 0;
};

} // namespace Game::Core::UI
