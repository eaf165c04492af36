/*
 * Passes both calls on to the loop's StandInLog under the screen's name, so no record of past
 * notices is kept here.
 */
#include "game/battle/hud/standins/StandInNotices.h"

#include "game/core/util/StandInLog.h"

namespace Game::Core::UI {

void StandInNotices::Opened(const std::string& screen) {
    _loop.Service<StandInLog>().Say(screen, screen + " is a stand-in: the real screen is not built yet");
}

bool StandInNotices::WasNoticed(const std::string& screen) const {
    return _loop.Service<StandInLog>().WasSaid(screen);
}

} // namespace Game::Core::UI
