/*
 * Gives the default answers to the raid questions, false or zero, each after the shared notice
 * from Say. The methods are virtual, and an override that does not call the base replaces the
 * notice along with the answer.
 */
#include "game/events/timed/types/RaidEventController.h"

#include "game/core/util/StandInLog.h"

namespace Game::Events {
namespace {

void Say() {
    Core::StandInLog::Once("RaidEventController",
                           "RaidEventController is a stand-in: the raid event is off until it is built");
}

} // namespace

bool RaidEventController::IsEnabled() const {
    Say();
    return false;
}

bool RaidEventController::IsUnlocked() const {
    Say();
    return false;
}

bool RaidEventController::IsRaidActive() const {
    Say();
    return false;
}

bool RaidEventController::IsRaidStarted() const {
    Say();
    return false;
}

int32_t RaidEventController::Score() const {
    Say();
    return 0;
}

int32_t RaidEventController::HighScore() const {
    Say();
    return 0;
}

bool RaidEventController::CanHeal() const {
    Say();
    return false;
}

// Zero here means that no hit points are kept, and BaseHp is zero too, so a caller must not divide
// one by the other.
float RaidEventController::CurrentHp() const {
    Say();
    return 0.0f;
}

float RaidEventController::BaseHp() const {
    Say();
    return 0.0f;
}

void RaidEventController::MenuWithdrawClicked() {
    Core::StandInLog::Once("RaidEventController.Withdraw",
                           "RaidEventController is a stand-in: the menu's withdraw does nothing until the raid event "
                           "is built");
}

} // namespace Game::Events
