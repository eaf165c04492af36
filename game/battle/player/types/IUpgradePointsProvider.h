#pragma once

#include <cstdint>

namespace Game::Player {

// The upgrade points a mission pays per kill, as the player's upgrades set
// them. The upgrade controller answers; the mission records below it ask
// through this.
class IUpgradePointsProvider {
public:
    virtual ~IUpgradePointsProvider() = default;

    // Per enemy ship, from the points-revenue upgrade.
    virtual int32_t PointsCountShip() const = 0;
    // Per plane: MissionResultConfiguration::RewardForPlane.
    virtual int32_t PointsCountPlane() const = 0;
    // Per plane of a bonus mission: MissionResultConfiguration::RewardForBonusPlane.
    virtual int32_t PointsCountBonusPlane() const = 0;
    // PointsCountShip times the core configuration's boss multiplier, halves
    // to even.
    virtual int32_t PointsCountBoss() const = 0;

protected:
    IUpgradePointsProvider() = default;
    IUpgradePointsProvider(const IUpgradePointsProvider&) = default;
    IUpgradePointsProvider& operator=(const IUpgradePointsProvider&) = default;
};

} // namespace Game::Player
