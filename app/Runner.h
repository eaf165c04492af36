#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "app/RunnerOptions.h"

namespace backends {
class ContentFolderServer;
}

namespace app {

class GameSession;
class MissionPlayer;

// Starts the game headless and steps it until the session ends: the start
// to the title scene, the mission the runner's player plays from there, and
// the way back to the title scene. Returns the process exit status:
// ExitGoalReached only when the session did that (with a fixed number of
// frames and no --mission: when it reached the title scene in them),
// ExitGoalNotReached when it ran without doing it, ExitCannotRun (after one
// line on stderr) when the folders, files or level it was given cannot be
// used.
class Runner {
public:
    explicit Runner(RunnerOptions options);
    ~Runner();
    int Run();

    static constexpr float FrameTime = static_cast<float>(1.0 / RunnerFramesPerSecond);
    // The longest session without --frames or --seconds: ten minutes of
    // game time, far more than a start and one mission take.
    static constexpr int64_t MaxSessionFrames = 36000;

    // Why the folder cannot hold the game's data (missing folders are made),
    // or empty when it can.
    static std::string CheckDataFolder(const std::string& folder);
    // The same for any folder the run writes into; `named` says which in
    // the answer ("the data folder '/x'").
    static std::string CheckFolder(const std::string& folder, const std::string& named);

    // The most bytes a --remote-settings file may have.
    static constexpr uintmax_t MaxRemoteSettingsBytes = 1u << 20;
    // Copies the A/B catalogue `file` to the publisher's override file in
    // the data folder; why it could not, or empty. With `contentServer`
    // (a base URL), the catalogue's own variables also point the game's
    // content server there (`file` may then be empty: only that).
    static std::string LayRemoteSettings(const std::string& file, const std::string& dataFolder,
                                         const std::string& contentServer = {});

private:
    int RunSession();
    bool GoalReached(const GameSession& session, const MissionPlayer& player) const;

    RunnerOptions _options;
    // The --content-folder's server, for the whole run.
    std::unique_ptr<backends::ContentFolderServer> _content;
    // The file of a --mission level from --levels; empty for a shipped level.
    std::string _levelFile;
};

// The whole command line as main runs it: arguments (without the program's
// name) in, exit status out.
int RunnerMain(const std::vector<std::string>& args);

} // namespace app
