#include "game/online/update/NoForcedUpdateHandler.h"

namespace Game::Online {

kit::Task<> NoForcedUpdateHandler::CheckVersion() {
    co_return;
}

} // namespace Game::Online
