#pragma once

#include <string>
#include <vector>

#include "backends/gameserver/GameServer.h"

namespace backends {

// The command line of the standalone game server.
struct GameServerOptions {
    GameServerSettings settings;
    std::string secretFile; // the sign-in secret is read from here, never from the command line
    bool help = false;
};

struct GameServerOptionsResult {
    GameServerOptions options;
    std::string error; // empty when the arguments were understood
    bool Ok() const { return error.empty(); }
};

class GameServerCommandLine {
public:
    static GameServerOptionsResult Parse(const std::vector<std::string>& args);
    static std::string Usage();
    // Reads the secret file into the settings; false with a reason otherwise.
    static bool LoadSecret(GameServerOptions& options, std::string& error);
};

} // namespace backends
