/*
 * Gives the weather kinds their reflected names; the values are consecutive numbers rather than
 * bits, so a level holds one weather and the enum is not described as flags.
 */
#include "game/battle/flow/types/LevelWeatherType.h"

#include "kit/reflect/EnumBuilder.h"

namespace Game {

void Describe(kit::EnumBuilder<LevelWeatherType>& e) {
    e.Name("Game.LevelWeatherType");
    e.Values({{LevelWeatherType::Regular, "Regular"},
              {LevelWeatherType::LightRain, "LightRain"},
              {LevelWeatherType::StormRain, "StormRain"},
              {LevelWeatherType::LightSnow, "LightSnow"},
              {LevelWeatherType::ArcticSnow, "ArcticSnow"}});
}

} // namespace Game
