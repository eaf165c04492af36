#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The fixed frame of fast-forward runs, and the runner's frame rate.
inline constexpr double RunnerFramesPerSecond = 60.0;
// The most seconds a run can be asked for: their frames still fit the
// 64-bit frame count.
inline constexpr double RunnerMaxSeconds = 1.0e17;
// Game seconds between two battle pictures unless --snapshot-every says.
inline constexpr double DefaultSnapshotInterval = 1.0;

struct RunnerOptions {
    std::optional<int64_t> frames;
    std::optional<double> seconds; // at most RunnerMaxSeconds
    // The level file (under Levels/, without ".json") the session's mission
    // plays instead of the one the progression picks; empty: the
    // progression's.
    std::string mission;
    // A folder of level files that --mission may name besides the shipped
    // ones; they are never among the levels the game itself can pick.
    std::string levelsDir;
    // An A/B catalogue laid over the shipped remote settings for the run
    // (the publisher's override file in the data folder); empty: none.
    std::string remoteSettings;
    // A folder served on a loopback port as the game's content server for
    // the run (the configuration files a settings file names by their
    // sections' CdnFileName, under morsk_config/prod/); empty: none.
    std::string contentFolder;
    // The player data is a veteran's before the mission (the level, the
    // guns and the ammunition a long-time player owns).
    bool veteran = false;
    bool realtime = false;
    std::string logFile;
    uint32_t seed = 1;
    std::string dataDir; // empty: the default folder; `--data-dir ""` is refused
    std::string assetsDir = "assets";
    // An external game server ("http://127.0.0.1:7350"); empty runs one
    // embedded in the process, storing in the data folder.
    std::string serverUrl;
    // The sign-in secret shared with the game server, read from this file;
    // never given on the command line, never logged.
    std::string secretFile;
    // Print the UI tree (open canvases, layers and screens) when the session ends.
    bool dumpUi = false;
    // Top-down pictures of the battle go into this folder (made if missing);
    // empty: none are taken. One every snapshotEvery game seconds.
    std::string snapshotsDir;
    double snapshotEvery = DefaultSnapshotInterval;
    // Box-and-label pictures of the screens go into this folder (made if
    // missing) as each opens, and of the whole UI at each battle picture;
    // empty: none are taken.
    std::string uiSnapshotsDir;
    bool help = false;
};

struct ParseResult {
    RunnerOptions options;
    std::string error; // empty when the arguments were understood
    bool Ok() const { return error.empty(); }
};

ParseResult ParseRunnerOptions(const std::vector<std::string>& args);
std::string RunnerUsage();

// The runner's exit statuses.
inline constexpr int ExitGoalReached = 0;    // the session did what it was asked
inline constexpr int ExitGoalNotReached = 1; // it ran, but did not
inline constexpr int ExitCannotRun = 2;      // bad arguments, or folders or files it cannot use

} // namespace app
