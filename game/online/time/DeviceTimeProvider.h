#pragma once

#include "game/core/util/time/ITimeProvider.h"

namespace Game::Online {

// The device's clock (kit::DateTime::UtcNow: the wall clock in a live run).
// Development builds only: testers use it to move time by moving the clock.
class DeviceTimeProvider final : public ITimeProvider {
public:
    kit::DateTime UtcNow() const override;
};

} // namespace Game::Online
