#pragma once

#include <cstdint>

#include "kit/core/MainLoop.h"

namespace Game::Weapons {

// One launch feedback a frame for all projectiles of an engine, so that a
// volley plays one effect. The mark is the frame it was taken in, so it
// clears by itself on the next frame.
class LaunchFeedbackGate final : public kit::LoopService {
public:
    explicit LaunchFeedbackGate(kit::MainLoop& loop) : _loop(loop) {}

    bool IsTakenThisFrame() const { return _taken == _loop.GetTime().frameCount; }
    bool TryTakeThisFrame() {
        if (IsTakenThisFrame()) {
            return false;
        }
        _taken = _loop.GetTime().frameCount;
        return true;
    }

private:
    kit::MainLoop& _loop;
    int64_t _taken = -1;
};

} // namespace Game::Weapons
