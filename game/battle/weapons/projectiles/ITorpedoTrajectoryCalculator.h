#pragma once

#include <functional>
#include <span>

namespace Game::Units {
class CoreGameUnit;
class Ship;
} // namespace Game::Units

namespace Game::Weapons {

class Torpedo;

// Which enemy ship lies on a torpedo's course, and whether the last watched
// torpedo missed. The mission container holds one; the game controller hands
// it each level's enemy ships, the kill camera and the cinematic camera ask it.
class ITorpedoTrajectoryCalculator {
public:
    virtual ~ITorpedoTrajectoryCalculator() = default;

    // Watches this torpedo (and forgets the one watched before): once it
    // leaves play, or no enemy ship is left in front of it, or it has run
    // too long, onTargetMissed runs once while enemy ships are still afloat.
    virtual void Calculate(Torpedo& torpedo, std::function<void()> onTargetMissed) = 0;
    // The first ship still afloat that a ray fan along the torpedo's course
    // meets; false (and ship null) with none.
    virtual bool TryGetShipOnTorpedoTrajectory(const Torpedo& torpedo, Units::Ship*& ship) = 0;
    // The level's enemy ships; replaces the previous level's.
    virtual void Setup(std::span<Units::CoreGameUnit* const> enemyUnits) = 0;
};

} // namespace Game::Weapons
