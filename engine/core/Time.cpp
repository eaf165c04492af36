/*
 * Forwards each read to the time state of whichever main loop is current.
 */
#include "engine/core/Time.h"

#include "kit/core/MainLoop.h"

namespace engine {
namespace {
const kit::TimeState& T() {
    // With no loop, reads fall back to this default state, so the getters need no engine.
    static const kit::TimeState idle{};
    auto* loop = kit::MainLoop::Current();
    return loop ? loop->GetTime() : idle;
}
} // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
double Time::time() { return T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
double Time::realtimeSinceStartup() { return T().realtimeSinceStartup; }
double Time::fixedTime() { return T().fixedTime; }
float Time::fixedDeltaTime() { return T().fixedDeltaTime; }
float Time::timeScale() { return T().timeScale; }
int64_t Time::frameCount() { return T().frameCount; }
bool Time::inFixedTimeStep() { return T().inFixedTimeStep; }

// Unlike the reads, this asks for a loop through Require, as the idle state is const. A negative
// scale is stored as 0.
void Time::SetTimeScale(float scale) { kit::MainLoop::Require().GetTime().timeScale = scale < 0.0f ? 0.0f : scale; }

} // namespace engine
