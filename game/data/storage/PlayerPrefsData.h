#pragma once

#include <string_view>

namespace Pellan::Morsk::DB {

// The one table of the player's key-value database: one row per key, and a
// column per kind of value, so a key can hold an int, a bool, a string, a
// float and bytes side by side. Files written by earlier versions of the game
// carry this table under these exact names.
struct PlayerPrefsData {
    static constexpr std::string_view TableName = "PlayerPrefsData";

    static constexpr std::string_view Key = "Key";                 // text, primary key
    static constexpr std::string_view InValue = "InValue";         // 32-bit integer
    static constexpr std::string_view BoolValue = "BoolValue";     // 0 or 1
    static constexpr std::string_view StringValue = "StringValue"; // text or null
    static constexpr std::string_view FloatValue = "FloatValue";   // 32-bit float
    static constexpr std::string_view BlobValue = "BlobValue";     // bytes or null
};

} // namespace Pellan::Morsk::DB
