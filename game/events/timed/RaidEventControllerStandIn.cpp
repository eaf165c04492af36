/*
 * Answers the raid questions with false or zero, so a menu that asks sees a raid that is off,
 * locked and not running. The questions share one notice through Say, while the withdraw click has
 * its own.
 */
#include "game/events/timed/RaidEventControllerStandIn.h"

#include "game/core/util/StandInLog.h"

namespace Game::Events {
namespace {

// One key for all the questions: asking IsEnabled and then Score logs a single notice, not two.
void Say() {
    Core::StandInLog::Once("RaidEventController",
                           "RaidEventController is a stand-in: the raid event is off until it is built");
}

} // namespace

bool RaidEventControllerStandIn::IsEnabled() const {
    Say();
    return false;
}

bool RaidEventControllerStandIn::IsUnlocked() const {
    Say();
    return false;
}

bool RaidEventControllerStandIn::IsRaidActive() const {
    Say();
    return false;
}

bool RaidEventControllerStandIn::IsRaidStarted() const {
    Say();
    return false;
}

int32_t RaidEventControllerStandIn::Score() const {
    Say();
    return 0;
}

int32_t RaidEventControllerStandIn::HighScore() const {
    Say();
    return 0;
}

bool RaidEventControllerStandIn::CanHeal() const {
    Say();
    return false;
}

float RaidEventControllerStandIn::CurrentHp() const {
    Say();
    return 0.0f;
}

float RaidEventControllerStandIn::BaseHp() const {
    Say();
    return 0.0f;
}

// Logs under a separate key, so the click is still reported when a question has already used up
// the shared notice.
void RaidEventControllerStandIn::MenuWithdrawClicked() {
    Core::StandInLog::Once("RaidEventController.Withdraw",
                           "RaidEventController is a stand-in: the menu's withdraw does nothing until the raid event "
                           "is built");
}

} // namespace Game::Events
