#pragma once

#include <cstdint>

namespace engine {

// Game code reads the running loop's time through these, as it would read the
// engine's global time.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static double realtimeSinceStartup();
    static double fixedTime();
    static float fixedDeltaTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedTimeStep();
};

} // namespace engine
