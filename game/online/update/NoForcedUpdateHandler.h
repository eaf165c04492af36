#pragma once

#include "game/online/update/IForcedUpdateHandler.h"

namespace Game::Online {

// Stands in for the game server's version check until it exists: no update
// is ever required, so the check completes at once. Says once that it is a
// stand-in, at the first check.
class NoForcedUpdateHandler final : public IForcedUpdateHandler {
public:
    kit::Task<> CheckVersion() override;
};

} // namespace Game::Online
