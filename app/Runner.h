#pragma once

#include <string>
#include <vector>

#include "app/RunnerOptions.h"

namespace app {

class GameSession;
class MissionPlayer;

// Starts the game headless and steps it until the session ends. Returns the
// process exit status: ExitGoalReached only when the session did what it was
// asked (RunnerOptions::goal), ExitGoalNotReached when it ran without doing
// it, ExitCannotRun (after one line on stderr) when the folders or files it
// was given cannot be used.
class Runner {
public:
    explicit Runner(RunnerOptions options);
    int Run();

    static constexpr float FrameTime = static_cast<float>(1.0 / RunnerFramesPerSecond);
    // Enough for a cold start to reach the title scene.
    static constexpr int64_t DefaultFrames = 600;

    // Why the folder cannot hold the game's data (missing folders are made),
    // or empty when it can.
    static std::string CheckDataFolder(const std::string& folder);
    // The same for any folder the run writes into; `named` says which in
    // the answer ("the data folder '/x'").
    static std::string CheckFolder(const std::string& folder, const std::string& named);

private:
    int RunSession();
    bool GoalReached(const GameSession& session, const MissionPlayer* player) const;

    RunnerOptions _options;
};

// The whole command line as main runs it: arguments (without the program's
// name) in, exit status out.
int RunnerMain(const std::vector<std::string>& args);

} // namespace app
