#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "backends/gameserver/GameServer.h"
#include "backends/gameserver/GameServerOptions.h"

// The game server alone, so a game (or two) can play against it from another
// process. Runs until interrupted.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto parsed = backends::GameServerCommandLine::Parse(args);
    if (!parsed.Ok()) {
        std::fprintf(stderr, "game_server: %s\n%s", parsed.error.c_str(),
                     backends::GameServerCommandLine::Usage().c_str());
        return 2;
    }
    if (parsed.options.help) {
        std::fputs(backends::GameServerCommandLine::Usage().c_str(), stdout);
        return 0;
    }
    std::string error;
    if (!backends::GameServerCommandLine::LoadSecret(parsed.options, error)) {
        std::fprintf(stderr, "game_server: %s\n", error.c_str());
        return 2;
    }
    parsed.options.settings.log = [](kit::LogLevel level, const std::string& line) {
        std::printf("%s %s\n", std::string(kit::Log::LevelName(level)).c_str(), line.c_str());
        std::fflush(stdout);
    };

    // Block the stop signals before the server starts its threads, so only the
    // wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backends::GameServer server(parsed.options.settings);
    if (!server.Start()) {
        return 1;
    }
    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
