#pragma once

#include "kit/core/MainLoop.h"

namespace engine {

// The wall clock, injected into the loop by the live runner only.
class SteadyClock final : public kit::IClock {
public:
    double Now() const override;
};

} // namespace engine
