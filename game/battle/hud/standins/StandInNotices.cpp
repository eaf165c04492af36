#include "game/battle/hud/standins/StandInNotices.h"

#include "kit/core/Log.h"

namespace Game::Core::UI {

void StandInNotices::Opened(const std::string& screen) {
    if (_noticed.insert(screen).second) {
        kit::Log::Info(screen + " is a stand-in: the real screen is not built yet");
    }
}

} // namespace Game::Core::UI
