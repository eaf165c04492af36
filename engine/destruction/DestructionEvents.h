#pragma once

#include "engine/destruction/DestructionFwd.h"
#include "kit/core/CallbackList.h"
#include "kit/core/MainLoop.h"

namespace engine {

// The engine-wide demolition event: every DestructibleBody of this engine
// that is demolished is announced here, after its own event, with the body
// as argument. One per engine, so two engines in one process never hear each
// other's wrecks.
class DestructionEvents : public kit::LoopService {
public:
    explicit DestructionEvents(kit::MainLoop&) {}

    kit::CallbackList<DestructibleBody&> Demolished;
};

} // namespace engine
