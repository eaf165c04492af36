/*
 * Turns the facts of a played level into the flags and bracketed texts the analytics reads. The
 * level type goes through IsBonusLevel into a set of 0 or 1 flags, environment and weather share
 * one helper that marks the matching member, and the unit counts are written as they stand.
 * Nothing here changes the level.
 */
#include "game/online/neighbours/LevelRuntimeConfig.h"

#include <initializer_list>

namespace Game::Online {
namespace {

// Writes the members in the order given, so the caller's list fixes the layout of the text. For
// LightRain the weather text starts "[Regular:0,LightRain:1,StormRain:0". A value missing from the
// list gives 0 everywhere.
template <class E> std::string OneHot(E value, std::initializer_list<std::pair<E, const char*>> members) {
    std::string text = "[";
    bool first = true;
    for (const auto& [member, name] : members) {
        if (!first) {
            text += ",";
        }
        first = false;
        text += std::string(name) + ":" + (member == value ? "1" : "0");
    }
    return text + "]";
}

} // namespace

bool LevelRuntimeConfig::IsBonusLevel() const {
    // Defined by exclusion, so a level type added later counts as a bonus until it is named here.
    // The enum needs its namespace because the method LevelType hides it inside this struct.
    return LevelType() != Online::LevelType::Regular && LevelType() != Online::LevelType::Tutorial;
}

Pellan::PellanKeltaIntegration::AnalyticsLevelType LevelRuntimeConfig::GetAnalyticsLevelType() const {
    Pellan::PellanKeltaIntegration::AnalyticsLevelType type;
    type.Bonus = IsBonusLevel() ? 1 : 0;
    type.Friendly = HasFriendlyShips ? 1 : 0;
    // Set only when the other two are not, while Bonus and Friendly can both be 1. A tutorial
    // level without friendly ships counts as Regular.
    type.Regular = (!IsBonusLevel() && !HasFriendlyShips) ? 1 : 0;
    type.Boss = 0;
    return type;
}

std::string LevelRuntimeConfig::GetAnalyticsLevelTypeString() const {
    return GetAnalyticsLevelType().ToString();
}

std::string LevelRuntimeConfig::GetAnalyticsEnvironmentTypeString() const {
    return OneHot(EnvironmentType, {{LevelEnvironmentType::Regular, "Regular"},
                                    {LevelEnvironmentType::Underwater, "Underwater"},
                                    {LevelEnvironmentType::NightVision, "NightVision"}});
}

std::string LevelRuntimeConfig::GetAnalyticsWeatherTypeString() const {
    return OneHot(WeatherType, {{LevelWeatherType::Regular, "Regular"},
                                {LevelWeatherType::LightRain, "LightRain"},
                                {LevelWeatherType::StormRain, "StormRain"},
                                {LevelWeatherType::LightSnow, "LightSnow"},
                                {LevelWeatherType::ArcticSnow, "ArcticSnow"}});
}

// Keeps the order of UnitTypeCounts; a level without units gives "[]".
std::string LevelRuntimeConfig::GetUnitsTypeString() const {
    std::string text = "[";
    for (size_t i = 0; i < UnitTypeCounts.size(); ++i) {
        if (i > 0) {
            text += ",";
        }
        text += UnitTypeCounts[i].first + ":" + std::to_string(UnitTypeCounts[i].second);
    }
    return text + "]";
}

} // namespace Game::Online
