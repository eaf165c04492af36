#pragma once

#include "kit/core/MainLoop.h"

namespace engine {

using kit::Phase;
using kit::PhaseHook;
namespace PhaseOrder = kit::PhaseOrder;

// The headless engine: the main loop plus the engine's own facilities, which
// attach to it as they are built.
class Engine : public kit::MainLoop {
public:
    Engine() = default;
    ~Engine() override = default;
};

} // namespace engine
