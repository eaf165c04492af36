/*
 * Produces random bytes as hex text and shapes 16 of them into UUIDs. A seeded generator replaces
 * the random device when a seed was given.
 */
#include "backends/gameserver/TokenSource.h"

#include <random>

namespace backends {

struct TokenSource::Engine {
    std::optional<std::mt19937_64> seeded;
    std::random_device device;
};

TokenSource::TokenSource(std::optional<uint64_t> seed) : _engine(std::make_unique<Engine>()) {
    if (seed) {
        _engine->seeded.emplace(*seed);
    }
}

TokenSource::~TokenSource() = default;

uint8_t TokenSource::NextByte() {
    if (_engine->seeded) {
        // Takes the top 8 of the generator's 64 bits.
        return static_cast<uint8_t>((*_engine->seeded)() >> 56);
    }
    return static_cast<uint8_t>(_engine->device() & 0xff);
}

std::string TokenSource::Hex(size_t bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    // Held for the whole string, since both generators change state with each byte drawn.
    std::lock_guard lock(_mutex);
    std::string out;
    out.reserve(bytes * 2);
    for (size_t i = 0; i < bytes; ++i) {
        uint8_t b = NextByte();
        out.push_back(Digits[b >> 4]);
        out.push_back(Digits[b & 0xf]);
    }
    return out;
}

std::string TokenSource::Uuid() {
    std::string hex = Hex(16);
    hex[12] = '4';
    static constexpr char Variant[] = "89ab";
    // Forces the variant digit into 8, 9, a or b: '7' gives 7 & 3 = 3, so 'b'; 'a' gives 49 & 3 =
    // 1, so '9'.
    hex[16] = Variant[(hex[16] - '0') & 3];
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-" +
           hex.substr(20);
}

} // namespace backends
