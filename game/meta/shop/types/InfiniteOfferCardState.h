#pragma once

#include <cstdint>

namespace Game::Meta::Shop {

// A card of the infinite offer's chain against the saved current card:
// before it purchased, after it locked.
enum class CardState : int32_t {
    Purchased = 0,
    Current = 1,
    Locked = 2,
};

} // namespace Game::Meta::Shop
