#pragma once

#include <array>
#include <cstdint>

namespace kit {

// The runtime's classic seeded generator (Knuth's subtractive method), kept
// bit-for-bit: generated chapters, level fallbacks and bonus picks are drawn
// from it, and the same seed must give the same picks on every device and in
// every build. Seed 1 yields the raw first sample 534011718, and Next(0, 100)
// on a fresh seed-1 generator yields 24, 11, 46, 77.
//
// Bad arguments that the runtime would throw for (a negative maximum, a
// minimum above the maximum) log one error and return the lower bound instead.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);
    virtual ~SeededRandom() = default;

    // A non-negative integer below 2147483647.
    int32_t Next();
    // [0, maxValue); 0 for maxValue 0.
    int32_t Next(int32_t maxValue);
    // [minValue, maxValue); minValue when they are equal. Ranges wider than
    // 2^31 - 1 take two raw samples, as the runtime does.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1).
    double NextDouble();
    // Fills the buffer with bytes taken from successive raw samples.
    void NextBytes(uint8_t* buffer, int32_t count);

protected:
    // [0, 1); derived generators that want another distribution override it.
    virtual double Sample();

private:
    int32_t InternalSample();
    double SampleForLargeRange();

    std::array<int32_t, 56> _seedArray{};
    int _inext = 0;
    int _inextp = 0;
};

} // namespace kit
