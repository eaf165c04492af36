#pragma once

namespace Game::Fleet {

// Whether the next regular battle is the defence against an attacking fleet,
// for the menu's battle button. Where none is bound, no fleet attacks.
class IFleetDefenseManager {
public:
    virtual ~IFleetDefenseManager() = default;

    virtual bool IsAttackedByFleet() const = 0;

protected:
    IFleetDefenseManager() = default;
    IFleetDefenseManager(const IFleetDefenseManager&) = default;
    IFleetDefenseManager& operator=(const IFleetDefenseManager&) = default;
};

} // namespace Game::Fleet
