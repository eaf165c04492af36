#include "kit/dotnet/EngineRandom.h"

#include <cmath>

namespace kit {

EngineRandom& EngineRandom::Shared() {
    static EngineRandom shared(0);
    return shared;
}

void EngineRandom::InitState(int32_t seed) {
    constexpr uint32_t kMultiplier = 1812433253u;
    _x = static_cast<uint32_t>(seed);
    _y = _x * kMultiplier + 1u;
    _z = _y * kMultiplier + 1u;
    _w = _z * kMultiplier + 1u;
}

uint32_t EngineRandom::NextUInt() {
    const uint32_t t = _x ^ (_x << 11);
    _x = _y;
    _y = _z;
    _z = _w;
    _w = _w ^ (_w >> 19) ^ (t ^ (t >> 8));
    return _w;
}

float EngineRandom::Value() {
    constexpr uint32_t kMask = 0x7FFFFFu;
    return static_cast<float>(NextUInt() & kMask) * (1.0f / static_cast<float>(kMask));
}

float EngineRandom::Range(float minInclusive, float maxInclusive) {
    // Weighted form rather than min + t * (max - min), so that t = 1 lands
    // exactly on the maximum.
    const float t = Value();
    return (1.0f - t) * minInclusive + t * maxInclusive;
}

int32_t EngineRandom::Range(int32_t minInclusive, int32_t maxExclusive) {
    if (minInclusive < maxExclusive) {
        const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
    }
    if (minInclusive > maxExclusive) {
        const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
        return static_cast<int32_t>(static_cast<int64_t>(minInclusive) - NextUInt() % span);
    }
    return minInclusive;
}

EngineRandom::Vector3 EngineRandom::InsideUnitSphere() {
    // Direction from a uniform height and angle, radius by the cube root, so
    // the points fill the ball evenly with a fixed three draws per call.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 6.2831853f);
    const float radius = std::cbrt(Value());
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return Vector3{radius * ring * std::cos(angle), radius * ring * std::sin(angle), radius * z};
}

} // namespace kit
