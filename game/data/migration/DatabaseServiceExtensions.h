#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Pellan::Morsk::DB {
class DataBaseService;
}

namespace Game::Data {

// Helpers over the key-value database for the values older versions of the
// game stored as text.
class DatabaseServiceExtensions {
public:
    // The key's string as a decimal 64-bit integer; the default when the key
    // has no string or the text is not a number.
    static int64_t GetLongFromString(Pellan::Morsk::DB::DataBaseService& db, std::string_view key,
                                     int64_t defaultValue);
    static void SaveLongToString(Pellan::Morsk::DB::DataBaseService& db, std::string_view key, int64_t value);
    // The whole text as a decimal 64-bit integer, or none.
    static std::optional<int64_t> ParseLong(std::string_view text);

    // An old 32-bit count widened to 64 bits: a negative value is a count
    // that went past the 32-bit maximum and wrapped.
    static int64_t Widen(int32_t value);
};

} // namespace Game::Data
