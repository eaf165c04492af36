/*
 * Builds version 4 GUID text from 128 random bits; NewGuid draws the two words and FromWords fixes
 * the marker bits and formats them.
 */
#include "game/online/server/Guid.h"

#include <cstdio>
#include <random>

namespace Game::Online {

std::string Guid::NewGuid() {
    std::random_device device;
    // random_device yields an unsigned int, so two draws make up 64 bits.
    const auto word = [&device] { return (static_cast<uint64_t>(device()) << 32) | static_cast<uint64_t>(device()); };
    const uint64_t high = word();
    const uint64_t low = word();
    return FromWords(high, low);
}

std::string Guid::FromWords(uint64_t high, uint64_t low) {
    // Only the top digit of the third group changes: 0xABCD becomes 0x4BCD.
    high = (high & ~0xF000ULL) | 0x4000ULL;               // version 4
    low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48); // RFC 4122 variant
    // 36 characters and the terminating null.
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

} // namespace Game::Online
