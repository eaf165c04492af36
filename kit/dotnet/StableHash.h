#pragma once

#include <cstdint>
#include <string_view>

namespace kit {

// A string hash that gives the same number for the same text in every run,
// build and device: 32-bit FNV-1a over the text's UTF-8 bytes (offset basis
// 2166136261, prime 16777619), read as a signed int. The runtime's own string
// hash is randomised per process, so anything stored or handed to the
// operating system (local notification ids) uses this one instead.
class StableHash {
public:
    static constexpr int32_t Of(std::string_view text) {
        uint32_t hash = 2166136261u;
        for (char c : text) {
            hash ^= static_cast<uint8_t>(c);
            hash *= 16777619u;
        }
        return static_cast<int32_t>(hash);
    }
};

} // namespace kit
