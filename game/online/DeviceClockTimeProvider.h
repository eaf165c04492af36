#pragma once

#include "game/online/ITimeProvider.h"

namespace Game::Online {

// The device's clock as the engine gives it (kit::DateTime::UtcNow: the wall
// clock in a live run, the loop's time in tests and fast-forward runs). It
// stands in for every provider until the trusted server clock exists.
class DeviceClockTimeProvider final : public ITimeProvider {
public:
    kit::DateTime UtcNow() const override;
};

} // namespace Game::Online
