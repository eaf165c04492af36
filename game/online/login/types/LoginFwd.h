#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/online/login/types, for headers that only name its types.

namespace Game::Online {

enum class LoginType : int32_t;
class ILoginFlowHandler;

} // namespace Game::Online
