#include "backends/signin/Sha256.h"

#include <algorithm>
#include <cstring>

namespace backends {
namespace {

constexpr uint32_t K[64] = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

constexpr uint32_t Rotr(uint32_t x, int n) {
    return (x >> n) | (x << (32 - n));
}

} // namespace

Sha256::Sha256()
    : _state{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19} {}

void Sha256::Block(const uint8_t* block) {
    uint32_t w[64];
    for (int i = 0; i < 16; ++i) {
        w[i] = (uint32_t(block[i * 4]) << 24) | (uint32_t(block[i * 4 + 1]) << 16) | (uint32_t(block[i * 4 + 2]) << 8) |
               uint32_t(block[i * 4 + 3]);
    }
    for (int i = 16; i < 64; ++i) {
        uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];
    uint32_t e = _state[4], f = _state[5], g = _state[6], h = _state[7];
    for (int i = 0; i < 64; ++i) {
        uint32_t s1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
        uint32_t ch = (e & f) ^ (~e & g);
        uint32_t t1 = h + s1 + ch + K[i] + w[i];
        uint32_t s0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
        uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
        uint32_t t2 = s0 + maj;
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
    _state[4] += e;
    _state[5] += f;
    _state[6] += g;
    _state[7] += h;
}

void Sha256::Update(std::string_view data) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    size_t size = data.size();
    _length += size;
    while (size > 0) {
        size_t take = std::min(size, _buffer.size() - _buffered);
        std::memcpy(_buffer.data() + _buffered, bytes, take);
        _buffered += take;
        bytes += take;
        size -= take;
        if (_buffered == _buffer.size()) {
            Block(_buffer.data());
            _buffered = 0;
        }
    }
}

Sha256::Digest Sha256::Finish() {
    const uint64_t bits = _length * 8;
    const uint8_t pad = 0x80;
    Update(std::string_view(reinterpret_cast<const char*>(&pad), 1));
    const uint8_t zero = 0;
    while (_buffered != 56) {
        Update(std::string_view(reinterpret_cast<const char*>(&zero), 1));
    }
    uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i) {
        lengthBytes[i] = static_cast<uint8_t>(bits >> (56 - 8 * i));
    }
    Update(std::string_view(reinterpret_cast<const char*>(lengthBytes), 8));
    Digest out{};
    for (int i = 0; i < 8; ++i) {
        out[i * 4] = static_cast<uint8_t>(_state[i] >> 24);
        out[i * 4 + 1] = static_cast<uint8_t>(_state[i] >> 16);
        out[i * 4 + 2] = static_cast<uint8_t>(_state[i] >> 8);
        out[i * 4 + 3] = static_cast<uint8_t>(_state[i]);
    }
    return out;
}

Sha256::Digest Sha256::Hash(std::string_view data) {
    Sha256 sha;
    sha.Update(data);
    return sha.Finish();
}

std::string Sha256::HexHash(std::string_view data) {
    return ToHex(Hash(data));
}

namespace {

// HMAC's two hashes with the key already fed in: a hash of the key's inner
// block and one of its outer block, each copied for every message.
struct KeyedHashes {
    Sha256 inner;
    Sha256 outer;

    explicit KeyedHashes(std::string_view key) {
        std::array<uint8_t, 64> block{};
        if (key.size() > block.size()) {
            const Sha256::Digest hashed = Sha256::Hash(key);
            std::memcpy(block.data(), hashed.data(), hashed.size());
        } else {
            std::memcpy(block.data(), key.data(), key.size());
        }
        std::array<char, 64> innerPad{};
        std::array<char, 64> outerPad{};
        for (size_t i = 0; i < block.size(); ++i) {
            innerPad[i] = static_cast<char>(block[i] ^ 0x36);
            outerPad[i] = static_cast<char>(block[i] ^ 0x5c);
        }
        inner.Update(std::string_view(innerPad.data(), innerPad.size()));
        outer.Update(std::string_view(outerPad.data(), outerPad.size()));
    }

    Sha256::Digest Mac(std::string_view message) const {
        Sha256 first = inner;
        first.Update(message);
        const Sha256::Digest innerDigest = first.Finish();
        Sha256 second = outer;
        second.Update(std::string_view(reinterpret_cast<const char*>(innerDigest.data()), innerDigest.size()));
        return second.Finish();
    }
};

} // namespace

Sha256::Digest Sha256::Hmac(std::string_view key, std::string_view message) {
    return KeyedHashes(key).Mac(message);
}

Sha256::Digest Sha256::Pbkdf2(std::string_view password, std::string_view salt, uint32_t iterations) {
    // The keyed states are made once: every round is then two blocks of
    // hashing, not four.
    const KeyedHashes keyed(password);
    // U1 = HMAC(P, S || INT(1)); Ui = HMAC(P, Ui-1); the key is U1 ^ ... ^ Uc.
    std::string first(salt);
    first.append({'\0', '\0', '\0', '\1'});
    Digest u = keyed.Mac(first);
    Digest key = u;
    for (uint32_t i = 1; i < iterations; ++i) {
        u = keyed.Mac(std::string_view(reinterpret_cast<const char*>(u.data()), u.size()));
        for (size_t j = 0; j < key.size(); ++j) {
            key[j] ^= u[j];
        }
    }
    return key;
}

std::string Sha256::ToHex(const Digest& digest) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(digest.size() * 2);
    for (uint8_t b : digest) {
        out.push_back(Hex[b >> 4]);
        out.push_back(Hex[b & 0xf]);
    }
    return out;
}

bool Sha256::ConstantTimeEquals(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    unsigned char diff = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    }
    return diff == 0;
}

} // namespace backends
