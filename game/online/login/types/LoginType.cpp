/*
 * Maps login types to their names and back. The names are also what the preferences keep, so
 * changing one makes values stored earlier unreadable.
 */
#include "game/online/login/types/LoginType.h"

namespace Game::Online {

std::string_view LoginTypeName(LoginType type) {
    switch (type) {
    case LoginType::None:
        return "None";
    case LoginType::Apple:
        return "Apple";
    case LoginType::GooglePlay:
        return "GooglePlay";
    case LoginType::Email:
        return "Email";
    }
    // Reached only by a number outside the enum, which reads as None.
    return "None";
}

std::optional<LoginType> ParseLoginType(std::string_view name) {
    // Compares with LoginTypeName, so a new member must be added both to that switch and to this
    // list. The match is exact: "apple" gives nothing.
    for (LoginType type : {LoginType::None, LoginType::Apple, LoginType::GooglePlay, LoginType::Email}) {
        if (LoginTypeName(type) == name) {
            return type;
        }
    }
    return std::nullopt;
}

} // namespace Game::Online
