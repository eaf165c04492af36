#pragma once

#include <cstddef>

namespace kit {

// Folds one more field's hash into a record's hash (the well-known golden
// ratio mix), so that records hashed field by field spread well.
constexpr size_t HashCombine(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2));
}

} // namespace kit
