/*
 * Turns bytes into padded Base64 text and back, keeping no state between calls. Encode takes three
 * bytes at a time and spells their 24 bits as four characters, then pads what is left over. Decode
 * goes the other way through a reverse table built at compile time from the same alphabet, and
 * gives up at the first character out of place, so a caller never gets part of a text.
 */
#include "game/online/server/Base64.h"

#include <array>
#include <cstdint>

namespace Game::Online {

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Unlisted characters must be -1, since 0 is the real value of 'A'; Decode tells them apart by the
// sign.
constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& entry : table) {
        entry = -1;
    }
    for (int i = 0; i < 64; ++i) {
        table[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}

constexpr std::array<int8_t, 256> Reverse = MakeReverse();

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes reserve (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // Without the step through uint8_t, a byte such as 0xFB could be sign-extended and
        // overwrite its neighbours' bits.
        const uint32_t n = (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16) |
                           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8) |
                           static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 2]));
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        out.push_back(Alphabet[(n >> 6) & 63]);
        out.push_back(Alphabet[n & 63]);
    }
    const size_t rest = bytes.size() - i;
    // One byte fills two characters: "f" (0x66) splits into 25 and 32, giving "Zg==".
    if (rest == 1) {
        const uint32_t n = static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16;
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        out += "==";
    } else if (rest == 2) {
        const uint32_t n = (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << 16) |
                           (static_cast<uint32_t>(static_cast<uint8_t>(bytes[i + 1])) << 8);
        out.push_back(Alphabet[(n >> 18) & 63]);
        out.push_back(Alphabet[(n >> 12) & 63]);
        out.push_back(Alphabet[(n >> 6) & 63]);
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int pad = 0;
        uint32_t n = 0;
        for (size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            if (c == '=') {
                // Padding only at the end of the last group, and at most two.
                if (!last || j < 2) {
                    return std::nullopt;
                }
                ++pad;
                // The shift keeps the real bits in their usual places, so the byte extraction
                // below works for padded groups too.
                n <<= 6;
                continue;
            }
            if (pad > 0) {
                return std::nullopt;
            }
            const int8_t value = Reverse[static_cast<uint8_t>(c)];
            if (value < 0) {
                return std::nullopt;
            }
            n = (n << 6) | static_cast<uint32_t>(value);
        }
        out.push_back(static_cast<char>((n >> 16) & 0xFF));
        if (pad < 2) {
            out.push_back(static_cast<char>((n >> 8) & 0xFF));
        }
        if (pad < 1) {
            out.push_back(static_cast<char>(n & 0xFF));
        }
    }
    return out;
}

} // namespace Game::Online
