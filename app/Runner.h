#pragma once

#include "app/RunnerOptions.h"

namespace app {

// Starts the game headless and steps it until the session ends. Returns the
// process exit status.
class Runner {
public:
    explicit Runner(RunnerOptions options);
    int Run();

    static constexpr float FrameTime = 1.0f / 60.0f;
    // Enough for a cold start to reach the title scene.
    static constexpr int64_t DefaultFrames = 600;

private:
    int RunSession();

    RunnerOptions _options;
};

} // namespace app
