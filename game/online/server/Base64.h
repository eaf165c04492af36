#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::Online {

// The standard Base64 alphabet of RFC 4648 with "=" padding: the encoding of
// the device copy of the player's data.
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // Nothing for text that is not exactly such an encoding (a wrong character,
    // a length that is not a multiple of four, misplaced padding): a damaged
    // copy must never read as some other data.
    static std::optional<std::string> Decode(std::string_view text);
};

} // namespace Game::Online
