#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/LoseType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "kit/di/DiFwd.h"

namespace Game::Core {

class ActionPair;

struct VehicleUnlockedSignal {
    std::string Identifier; // the vehicle id

    VehicleUnlockedSignal() = default;
    explicit VehicleUnlockedSignal(std::string identifier) : Identifier(std::move(identifier)) {}
};

// Hands a popup action to the global action queue.
struct EnqueueActionRequestSignal {
    std::shared_ptr<::Game::Core::ActionPair> ActionPair;

    EnqueueActionRequestSignal() = default;
    explicit EnqueueActionRequestSignal(std::shared_ptr<::Game::Core::ActionPair> actionPair)
        : ActionPair(std::move(actionPair)) {}
};

struct LevelEndedSignal {
    bool Success = false;
    std::shared_ptr<LevelInGameData> InGameData;
    ::Game::LoseType LoseType = ::Game::LoseType::None;
    bool SkippedLevel = false;

    LevelEndedSignal() = default;
    LevelEndedSignal(bool success, std::shared_ptr<LevelInGameData> inGameData, ::Game::LoseType loseType,
                     bool skippedLevel)
        : Success(success), InGameData(std::move(inGameData)), LoseType(loseType), SkippedLevel(skippedLevel) {}
};

struct VehicleHealRequestSignal {
    int32_t HealPercent = 0;
    bool FromMenu = false;

    VehicleHealRequestSignal() = default;
    VehicleHealRequestSignal(int32_t healPercent, bool fromMenu) : HealPercent(healPercent), FromMenu(fromMenu) {}
};

// The vehicle's identifier is its blueprint's (Bp's) identifier.
struct VehicleHpChangedSignal {
    const Player::PlayerVehicleBlueprint* Bp = nullptr;
    int32_t CurrentHp = 0;
    int32_t BaseHp = 0;

    VehicleHpChangedSignal() = default;
    VehicleHpChangedSignal(const Player::PlayerVehicleBlueprint* bp, int32_t currentHp, int32_t baseHp)
        : Bp(bp), CurrentHp(currentHp), BaseHp(baseHp) {}
};

struct MissionWonSignal {};

class ProjectSignals {
public:
    // The project container's signals, first thing after the signal bus:
    // the ads, live-ops and purchase signals (declared by their own services'
    // DeclareSignals), the game-flow signals, then the project-wide records.
    static void DeclareSignals(kit::DiContainer& container);
};

} // namespace Game::Core
