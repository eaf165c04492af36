#pragma once

#include <cstdint>
#include <string_view>

namespace Game::Menus {

// The kinds of place a generic reward icon (a trophy-road crate, token or
// ammunition) flies to.
enum class GenericDooberTargetType : int32_t {
    TrophyRoadChestTarget = 0,
    TrophyRoadProgressionViewTarget = 1,
    MissionButtonTarget = 2,
    MainMenuAmmoButton = 3,
};

// The enumerator's name, as the logs write it; a number outside the list as "Unknown".
constexpr std::string_view GenericDooberTargetTypeName(GenericDooberTargetType type) {
    switch (type) {
    case GenericDooberTargetType::TrophyRoadChestTarget:
        return "TrophyRoadChestTarget";
    case GenericDooberTargetType::TrophyRoadProgressionViewTarget:
        return "TrophyRoadProgressionViewTarget";
    case GenericDooberTargetType::MissionButtonTarget:
        return "MissionButtonTarget";
    case GenericDooberTargetType::MainMenuAmmoButton:
        return "MainMenuAmmoButton";
    }
    return "Unknown";
}

} // namespace Game::Menus
