#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Game::Online {

// The identity attached to the player's server account; None while only the
// device id is.
enum class LoginType : int32_t { None = 0, Apple = 1, GooglePlay = 2, Email = 3 };

std::string_view LoginTypeName(LoginType type);
// By member name; anything else gives nothing.
std::optional<LoginType> ParseLoginType(std::string_view name);

} // namespace Game::Online
