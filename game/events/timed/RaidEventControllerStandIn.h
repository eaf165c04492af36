#pragma once

#include "game/events/timed/types/IRaidEventController.h"

namespace Game::Events {

// Until the raid event exists: the raid is off and locked, no raid runs, the
// raid vehicle keeps no hit points of its own, and the menu's withdraw only
// says that it does nothing. Each question says once that it is a stand-in.
class RaidEventControllerStandIn final : public IRaidEventController {
public:
    bool IsEnabled() const override;
    bool IsUnlocked() const override;
    bool IsRaidActive() const override;
    bool IsRaidStarted() const override;
    int32_t Score() const override;
    int32_t HighScore() const override;
    bool CanHeal() const override;
    float CurrentHp() const override;
    float BaseHp() const override;
    void MenuWithdrawClicked() override;
};

} // namespace Game::Events
