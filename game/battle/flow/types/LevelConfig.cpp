/*
 * Binds the members of a level to the snake_case keys of its file. The key strings are the file
 * format, so a member can be renamed freely while its key must stay.
 */
#include "game/battle/flow/types/LevelConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game {

void LevelConfig::Describe(kit::TypeBuilder<LevelConfig>& type) {
    type.Name("Game.LevelConfig");
    // In the file's key order; the level editor writes them so. Level files
    // hold enumerations as their numbers.
    type.Field("DesignId", &LevelConfig::DesignId).Json("design_id");
    // EnumAsNumber is set field by field, so a further enumeration needs it too.
    type.Field("LevelType", &LevelConfig::LevelType).Json("level_type").EnumAsNumber();
    type.Field("EnvironmentType", &LevelConfig::EnvironmentType).Json("environment_type").EnumAsNumber();
    type.Field("WeatherType", &LevelConfig::WeatherType).Json("weather_type").EnumAsNumber();
    type.Field("HasMist", &LevelConfig::HasMist).Json("has_mist");
    // Being optional, an absent skybox stays distinct from an empty one, though both keep the
    // scene's sky.
    type.Field("Skybox", &LevelConfig::Skybox).Json("skybox");
    type.Field("InitialCameraPosition", &LevelConfig::InitialCameraPosition).Json("initial_camera_position");
    type.Field("UnitSpeedModifier", &LevelConfig::UnitSpeedModifier).Json("unit_speed_modifier");
    type.Field("AmbientIntensity", &LevelConfig::AmbientIntensity).Json("ambient_intensity");
    type.Field("Units", &LevelConfig::Units).Json("units");
    // "shootback" is one word in the key although the member capitalises ShootBack.
    type.Field("ShootBackDamageMultiplier", &LevelConfig::ShootBackDamageMultiplier)
        .Json("shootback_damage_multiplier");
}

} // namespace Game
