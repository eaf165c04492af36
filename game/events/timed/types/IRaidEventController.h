#pragma once

#include <cstdint>

namespace Game::Events {

// What the menus ask of the raid event. Where none is bound, the raid is
// off, locked and not running.
class IRaidEventController {
public:
    virtual ~IRaidEventController() = default;

    // The raid configuration is active.
    virtual bool IsEnabled() const = 0;
    // The feature "RaidEvent" is unlocked.
    virtual bool IsUnlocked() const = 0;
    // A raid is active and started (the raid's saved state).
    virtual bool IsRaidActive() const = 0;
    virtual bool IsRaidStarted() const = 0;
    virtual int32_t Score() const = 0;
    virtual int32_t HighScore() const = 0;
    // The menu heal is still available since the last won raid mission.
    virtual bool CanHeal() const = 0;
    // The raid vehicle's hit points between raid missions, and its base.
    virtual float CurrentHp() const = 0;
    virtual float BaseHp() const = 0;
    // The menu's withdraw button.
    virtual void MenuWithdrawClicked() = 0;

protected:
    IRaidEventController() = default;
    IRaidEventController(const IRaidEventController&) = default;
    IRaidEventController& operator=(const IRaidEventController&) = default;
};

} // namespace Game::Events
