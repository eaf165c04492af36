#pragma once

#include "game/core/util/time/ITimeProvider.h"

namespace Game::Online {

// The server's time advanced by unscaled frame time (TrustedTime), in whole
// seconds: moving the device clock gains a player nothing.
class TrustedTimeProvider final : public ITimeProvider {
public:
    kit::DateTime UtcNow() const override;
};

} // namespace Game::Online
