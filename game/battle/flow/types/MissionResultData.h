#pragma once

#include <cstdint>
#include <memory>

#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/player/types/PlayerFwd.h"
#include "game/events/leagues/types/LeaguesFwd.h"
#include "game/events/timed/types/TimedFwd.h"

namespace Game {

// The outcome of one whole mission, built when it is won or aborted: what
// the player destroyed over all its chunks, the torpedoes, and the rewards
// that follow (upgrade points, gold hammers, the rank-point bonus, the raid
// score). The sums are final once built; the rewards read the configured
// values they are given and the upgrade points each time. The upgrade points
// and the death records are the mission container's: read the rewards while
// the mission scene lives.
class MissionResultData {
public:
    // An empty result: a mission that ended without one.
    MissionResultData() = default;
    MissionResultData(std::shared_ptr<::Game::MissionConfig> missionConfig,
                      const Player::IUpgradePointsProvider* upgradeController,
                      const IDeathRecordHandler* deathRecordHandler, bool success, bool skippedAnyLevel);

    bool MissionSuccess = false;
    int32_t ShipsDestroyed = 0;
    int32_t BossDestroyed = 0;
    int32_t PlanesDestroyed = 0;
    int32_t PerfectHitCount = 0;
    int32_t TotalTorpedoes = 0;
    int32_t TorpedoesUsed = 0;
    // Paratroopers and paratrooper aircraft destroyed in every chunk.
    int32_t PeopleKilled = 0;
    int32_t ParatrooperPlaneDestroyed = 0;
    int32_t CargoDestroyed = 0;
    // Not a bonus mission, and not the first tutorial (player level 0).
    bool ShowTorpedoesLeft = false;
    // The league position before and after the mission; 0 until the leagues
    // write them.
    int32_t OriginLeaderboardPosition = 0;
    int32_t UpdatedLeaderboardPosition = 0;
    // The league entry the player overtook; none until the leagues set it.
    std::shared_ptr<Leagues::UserProfileData> PromotedUser;
    bool SkippedAnyLevel = false;
    std::shared_ptr<::Game::MissionConfig> MissionConfig;

    int32_t TorpedoesLeft() const { return TotalTorpedoes - TorpedoesUsed; }
    int32_t PlayerLevel() const;

    // From the configured values (MissionRewardSections::Current() reads the
    // configuration's current sections).
    int32_t GetUpgradePoints(const MissionRewardValues& values) const;
    int32_t GetGoldHammerReward(const MissionRewardValues& values) const;
    int32_t GetRankPointsBonus(float multiplier, const MissionRewardValues& values) const;
    // The raid's score of the mission; 0 without a raid.
    int32_t GetRaidScore(const Events::IRaidProgressHandler* raid) const;

    // Logged as "Leagues Leaderboard position: <from> -> <to>".
    void SetLeaderboardResult(int32_t originPos, int32_t newPosition);
    void SetLeaderboardPromoted(std::shared_ptr<Leagues::UserProfileData> promotedUser) {
        PromotedUser = std::move(promotedUser);
    }

private:
    const Player::IUpgradePointsProvider* _upgradeController = nullptr;
    const IDeathRecordHandler* _deathRecordHandler = nullptr;
};

} // namespace Game
