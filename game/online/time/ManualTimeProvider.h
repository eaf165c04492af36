#pragma once

#include "game/core/util/time/ITimeProvider.h"

namespace Game::Online {

// The device's clock shifted by the offset the debug page stores, read on
// every call so that a new offset shows at once. Development builds only.
class ManualTimeProvider final : public ITimeProvider {
public:
    // An offset that would carry the date out of the calendar is dropped (one
    // logged error) rather than thrown at whoever asked for the time.
    kit::DateTime UtcNow() const override;

private:
    mutable bool _reportedOutOfRange = false;
};

} // namespace Game::Online
