#pragma once

#include <cstdint>

namespace Game::Online {

// The game-server client's environments.
enum class ServerClientEnvironment : int32_t { Local = 0, Dev = 1, Staging = 2, Prod = 3 };

} // namespace Game::Online
