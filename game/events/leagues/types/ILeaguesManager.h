#pragma once

namespace Game::Leagues {

// The leagues' own flow, as the menus and their tutorials ask it.
class ILeaguesManager {
public:
    virtual ~ILeaguesManager() = default;
    // A league popup is due: the leagues are on and unlocked at the player's
    // level, and the player has joined none, or the league's time is over,
    // or the player was promoted on top.
    virtual bool CanShowPopup() = 0;

protected:
    ILeaguesManager() = default;
    ILeaguesManager(const ILeaguesManager&) = default;
    ILeaguesManager& operator=(const ILeaguesManager&) = default;
};

} // namespace Game::Leagues
