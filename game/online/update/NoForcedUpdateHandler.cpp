/*
 * Lets loading go on: the check logs its notice and then finishes without waiting for anything.
 */
#include "game/online/update/NoForcedUpdateHandler.h"

#include "game/core/util/StandInLog.h"

namespace Game::Online {

kit::Task<> NoForcedUpdateHandler::CheckVersion() {
    Core::StandInLog::Once("NoForcedUpdateHandler",
                           "NoForcedUpdateHandler is a stand-in: no update is ever required until the version check "
                           "exists");
    // Makes the body a coroutine, which is what produces the returned task.
    co_return;
}

} // namespace Game::Online
