#include "kit/dotnet/SeededRandom.h"

#include <cstdlib>
#include <limits>
#include <string>

#include "kit/core/Log.h"

namespace kit {

namespace {
constexpr int32_t kMbig = std::numeric_limits<int32_t>::max();
constexpr int32_t kMseed = 161803398;

// The runtime's generator subtracts in 32-bit integers that wrap (a seed
// above kMseed puts a negative number in the table, and later subtractions
// leave the int range). Signed overflow is undefined in C++, so the same
// arithmetic is done on the unsigned bits, which wrap by definition, and read
// back as two's complement: the numbers are the runtime's.
int32_t WrappingSubtract(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
int32_t WrappingAdd(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
} // namespace

SeededRandom::SeededRandom(int32_t seed) {
    // |int.MinValue| does not fit; the runtime substitutes int.MaxValue.
    const int32_t subtraction = seed == std::numeric_limits<int32_t>::min() ? kMbig : std::abs(seed);
    int32_t mj = WrappingSubtract(kMseed, subtraction);
    _seedArray[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = WrappingSubtract(mj, mk);
        if (mk < 0) {
            mk = WrappingAdd(mk, kMbig);
        }
        mj = _seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            _seedArray[i] = WrappingSubtract(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) {
                _seedArray[i] = WrappingAdd(_seedArray[i], kMbig);
            }
        }
    }
    // 21, not Knuth's 31: the runtime shipped with this offset and every seeded
    // sequence the game relies on comes from it.
    _inext = 0;
    _inextp = 21;
}

int32_t SeededRandom::InternalSample() {
    int locINext = _inext + 1;
    if (locINext >= 56) {
        locINext = 1;
    }
    int locINextp = _inextp + 1;
    if (locINextp >= 56) {
        locINextp = 1;
    }
    int32_t retVal = WrappingSubtract(_seedArray[locINext], _seedArray[locINextp]);
    if (retVal == kMbig) {
        --retVal;
    }
    if (retVal < 0) {
        retVal = WrappingAdd(retVal, kMbig);
    }
    _seedArray[locINext] = retVal;
    _inext = locINext;
    _inextp = locINextp;
    return retVal;
}

double SeededRandom::Sample() {
    return InternalSample() * (1.0 / kMbig);
}

double SeededRandom::SampleForLargeRange() {
    // One sample only covers 31 bits; a second one picks the sign so that the
    // whole 32-bit span can be reached.
    int32_t result = InternalSample();
    const bool negative = InternalSample() % 2 == 0;
    if (negative) {
        result = -result;
    }
    double d = result;
    d += (std::numeric_limits<int32_t>::max() - 1);
    d /= 2.0 * static_cast<uint32_t>(std::numeric_limits<int32_t>::max()) - 1;
    return d;
}

int32_t SeededRandom::Next() {
    return InternalSample();
}

int32_t SeededRandom::Next(int32_t maxValue) {
    if (maxValue < 0) {
        Log::Error("SeededRandom.Next: maxValue " + std::to_string(maxValue) + " is negative; returning 0");
        return 0;
    }
    return static_cast<int32_t>(Sample() * maxValue);
}

int32_t SeededRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) {
        Log::Error("SeededRandom.Next: minValue " + std::to_string(minValue) + " is above maxValue " +
                   std::to_string(maxValue) + "; returning minValue");
        return minValue;
    }
    const int64_t range = static_cast<int64_t>(maxValue) - minValue;
    if (range <= std::numeric_limits<int32_t>::max()) {
        return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    }
    return static_cast<int32_t>(static_cast<int64_t>(SampleForLargeRange() * static_cast<double>(range)) + minValue);
}

double SeededRandom::NextDouble() {
    return Sample();
}

void SeededRandom::NextBytes(uint8_t* buffer, int32_t count) {
    if (buffer == nullptr || count <= 0) {
        return;
    }
    for (int32_t i = 0; i < count; ++i) {
        buffer[i] = static_cast<uint8_t>(InternalSample() % 256);
    }
}

} // namespace kit
