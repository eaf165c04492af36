#pragma once

#include <cstdint>

namespace Game::Online {

// How linking a platform identity to the server account ended. A server
// answer with status 6 (already exists) means the identity belongs to another
// account: AnotherAccountAlreadyExists, the start of an account merge.
enum class LinkResult : int32_t { Success = 0, Fail = 1, Cancel = 2, AnotherAccountAlreadyExists = 3 };

} // namespace Game::Online
