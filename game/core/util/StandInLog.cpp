/*
 * Finds the running loop's own instance and lets it log each name's first message only.
 */
#include "game/core/util/StandInLog.h"

#include "kit/core/Log.h"

namespace Game::Core {

void StandInLog::Once(const std::string& standIn, const std::string& message, bool warning) {
    if (kit::MainLoop* loop = kit::MainLoop::Current()) {
        loop->Service<StandInLog>().Say(standIn, message, warning);
    }
}

void StandInLog::Say(const std::string& standIn, const std::string& message, bool warning) {
    // Only the name counts: a later message under it is dropped even if its text or level differs.
    if (!_said.insert(standIn).second) {
        return;
    }
    if (warning) {
        kit::Log::Warning(message);
    } else {
        kit::Log::Info(message);
    }
}

} // namespace Game::Core
