#pragma once

#include <cstdint>

namespace Game::Events {

// What the menus ask of the raid event until it exists: the raid is off and
// locked, no raid runs, the raid vehicle keeps no hit points of its own, and
// the menu's withdraw only says that it does nothing. Each question says
// once that it is a stand-in. Virtual, so that the raid event (and a test's
// raid) can answer instead.
class RaidEventController {
public:
    RaidEventController() = default;
    virtual ~RaidEventController() = default;

    // The raid configuration is active.
    virtual bool IsEnabled() const;
    // The feature "RaidEvent" is unlocked.
    virtual bool IsUnlocked() const;
    // A raid is active and started (the raid's saved state).
    virtual bool IsRaidActive() const;
    virtual bool IsRaidStarted() const;
    virtual int32_t Score() const;
    virtual int32_t HighScore() const;
    // The menu heal is still available since the last won raid mission.
    virtual bool CanHeal() const;
    // The raid vehicle's hit points between raid missions, and its base.
    virtual float CurrentHp() const;
    virtual float BaseHp() const;
    // The menu's withdraw button.
    virtual void MenuWithdrawClicked();

protected:
    RaidEventController(const RaidEventController&) = default;
    RaidEventController& operator=(const RaidEventController&) = default;
};

} // namespace Game::Events
