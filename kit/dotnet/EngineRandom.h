#pragma once

#include <cstdint>

namespace kit {

// The engine's shared generator: Marsaglia's xorshift128 over four 32-bit words.
// InitState(seed) fills the words as x = seed, then each next word is
// previous * 1812433253 + 1, so any seed (0 included) gives a usable state.
//
// Draw conventions the game's code was written for:
// - Value() is a float in [0, 1] with both ends reachable (23 random bits
//   divided by 2^23 - 1);
// - Range(float, float) covers both ends; Range(int, int) excludes the maximum,
//   returns the minimum for an empty range and, for a minimum above the
//   maximum, draws from (max, min].
//
// Nothing here reads a clock: a run is repeatable once the runner has seeded
// the shared instance (and the game reseeds it where it asks to).
class EngineRandom {
public:
    struct Vector3 {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
    };

    explicit EngineRandom(int32_t seed = 0) { InitState(seed); }

    // The one instance the engine's static random functions draw from.
    static EngineRandom& Shared();

    void InitState(int32_t seed);

    // The next raw 32-bit word.
    uint32_t NextUInt();
    float Value();
    float Range(float minInclusive, float maxInclusive);
    int32_t Range(int32_t minInclusive, int32_t maxExclusive);
    // A point uniformly distributed in the ball of radius 1.
    Vector3 InsideUnitSphere();

private:
    uint32_t _x = 0;
    uint32_t _y = 0;
    uint32_t _z = 0;
    uint32_t _w = 0;
};

} // namespace kit
