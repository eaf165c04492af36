#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace backends {

// SHA-256 and HMAC-SHA256, enough to sign the sign-in stand-ins' tokens and to
// keep only hashes of session tokens on the server. Not tuned for speed.
class Sha256 {
public:
    using Digest = std::array<uint8_t, 32>;

    Sha256();
    void Update(std::string_view data);
    Digest Finish();

    static Digest Hash(std::string_view data);
    static std::string HexHash(std::string_view data);
    static Digest Hmac(std::string_view key, std::string_view message);
    // PBKDF2 with HMAC-SHA256 (RFC 8018), one block of output: what the game
    // server keeps of a password, never the password itself.
    static Digest Pbkdf2(std::string_view password, std::string_view salt, uint32_t iterations);
    static std::string ToHex(const Digest& digest);
    // Compares without an early exit, so timing tells nothing about where a
    // forged signature first differs.
    static bool ConstantTimeEquals(std::string_view a, std::string_view b);

private:
    void Block(const uint8_t* block);

    std::array<uint32_t, 8> _state;
    std::array<uint8_t, 64> _buffer{};
    size_t _buffered = 0;
    uint64_t _length = 0;
};

} // namespace backends
