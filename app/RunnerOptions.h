#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct RunnerOptions {
    std::optional<int64_t> frames;
    std::optional<double> seconds;
    bool realtime = false;
    std::string logFile;
    uint32_t seed = 1;
    std::string dataDir;
    std::string assetsDir = "assets";
    // An external game server ("http://127.0.0.1:7350"); empty runs one
    // embedded in the process, storing in the data folder.
    std::string serverUrl;
    // The sign-in secret shared with the game server, read from this file;
    // never given on the command line, never logged.
    std::string secretFile;
    // Print the UI tree (open canvases, layers and screens) when the session ends.
    bool dumpUi = false;
    bool help = false;
};

struct ParseResult {
    RunnerOptions options;
    std::string error; // empty when the arguments were understood
    bool Ok() const { return error.empty(); }
};

ParseResult ParseRunnerOptions(const std::vector<std::string>& args);
std::string RunnerUsage();

} // namespace app
