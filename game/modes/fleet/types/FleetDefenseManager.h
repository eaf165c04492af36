#pragma once

namespace Game::Fleet {

// Whether the next regular battle is the defence against an attacking fleet.
// Until the fleet mode exists no fleet attacks: the question says so, and
// says once that this is a stand-in. Virtual, so that the fleet's real
// manager (and a test's attack) can answer instead.
class FleetDefenseManager {
public:
    FleetDefenseManager() = default;
    virtual ~FleetDefenseManager() = default;

    virtual bool IsAttackedByFleet() const;

protected:
    FleetDefenseManager(const FleetDefenseManager&) = default;
    FleetDefenseManager& operator=(const FleetDefenseManager&) = default;
};

} // namespace Game::Fleet
