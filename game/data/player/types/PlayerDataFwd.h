#pragma once

#include <cstdint>

// Forward declarations of the vocabulary in game/data/player/types, for headers that only name its types.

namespace Game::Data {

enum class CurrencyType : int32_t;

} // namespace Game::Data
