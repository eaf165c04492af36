#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/flow/types/UnitType.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/events/timed/types/TimedFwd.h"
#include "kit/dotnet/Dictionary.h"

namespace Game {

// A difficulty parameter in its natural type, as the analytics sends it: the
// publisher SDK's AnalyticsValue, named here without the SDK (PKAnalytics
// holds the two to one type).
using DifficultyParameterValue = std::variant<bool, int32_t, int64_t, float, double, std::string>;

// What happened in one chunk of a mission. The battle's services count into
// it while the chunk runs, the game controller ends it, and the results, the
// analytics and the raid read it. It belongs to its chunk and lives as long
// as the chunk's mission.
//
// The maps keep the order in which their keys first came: the analytics
// writes them in that order.
class LevelInGameData {
public:
    explicit LevelInGameData(::Game::MissionChunkData& missionChunkData);
    LevelInGameData(const LevelInGameData&) = delete;
    LevelInGameData& operator=(const LevelInGameData&) = delete;

    ::Game::MissionChunkData& MissionChunkData() const { return _missionChunkData; }
    const LevelRuntimeConfig& RuntimeConfig() const;
    const ::Game::MissionConfig& MissionConfig() const;

    // The chunk has ended; only a continue from the loss screen clears it, so
    // that a chunk ends once.
    bool LevelEnded = false;
    bool IsLevelSuccess = false;
    // Enemy ships destroyed, bosses not counted.
    int32_t ShipDestroyed() const { return _shipDestroyed; }
    int32_t BossDestroyed() const { return _bossDestroyed; }
    int32_t PlanesDestroyed = 0;
    int32_t CargoDestroyed = 0;
    // Enemies left to destroy.
    int32_t TargetsActive = 0;
    // Precision hits.
    int32_t PerfectHitCount = 0;
    // Torpedoes granted during the chunk (precision and continue rewards).
    int32_t TotalTorpedoesForThisLevel = 0;
    // The same grants, counted for the analytics.
    int32_t RewardedTorpedoCount = 0;
    // Mean seconds between the player's shots, at the chunk's end.
    float AverageShotGap = 0.0f;
    bool IsMachineGunUsed = false;
    // Shots per torpedo type name; every type starts at 0 with the chunk.
    kit::Dictionary<std::string, int32_t> TorpedoesTypesUsed{8};
    kit::Dictionary<std::string, int32_t> AbilityTypesUsed{8};
    kit::Dictionary<std::string, float> AbilityTypeFillRatios{8};
    // The difficulty multipliers applied to the chunk, each in its own type.
    kit::Dictionary<std::string, DifficultyParameterValue> DifficultyParameters{32};
    // After each primary shot outside bonus levels: the primary ammunition
    // the player still owns.
    int32_t TorpedoesLeft = 0;

    // A boss type counts as a boss, any other as a ship.
    void OnShipDestroyed(UnitType unitType);
    void OnCargoDestroyed() { ++CargoDestroyed; }
    void OnLevelEnd(bool isWin, float averageShotGap);

    // TorpedoesLeft × TorpedoBonus where the level counts torpedoes, else 0.
    int32_t GetUpgradePointsForTorpedoesLeft(const MissionRewardValues& values) const;
    // The chunk's upgrade points, from the configured values and the mission
    // container's upgrade points: precision hits, ships, bosses and planes
    // (bonus planes in a bonus mission), the torpedoes left where counted,
    // and 100 for a tutorial. Saturates at the int range.
    int32_t GetUpgradePoints(const MissionRewardValues& values, const Player::IUpgradePointsProvider& upgrades) const;
    // The raid score: precision hits, planes, ships and bosses by the raid's
    // weights, and where torpedoes are counted the torpedoes left, a
    // vehicle that does not fire torpedoes earning half the weight (truncated).
    int32_t GetRaidScore(const Events::RaidScoreConfig& config) const;

private:
    ::Game::MissionChunkData& _missionChunkData;
    int32_t _shipDestroyed = 0;
    int32_t _bossDestroyed = 0;
};

} // namespace Game
