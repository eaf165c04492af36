#pragma once

namespace Game {

// How a mission ended, as the mission flow hands it to the game flow with
// MissionEndedSignal. Only the outcome so far; the rest comes with the
// mission's result screens.
class MissionResultData {
public:
    bool MissionSuccess = false;
};

} // namespace Game
