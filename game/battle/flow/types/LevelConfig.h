#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/MathTypes.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelIdentifier.h"
#include "game/battle/flow/types/LevelUnitConfig.h"
#include "game/battle/flow/types/LevelWeatherType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game {

// The contents of one level file (one chunk of a mission). Everything the
// mission decides on top of it lives in LevelRuntimeConfig.
//
// The defaults are the reader's, for keys a file leaves out. Two of them
// quietly break a level, and are kept because files already rely on the
// reader as it is: without "unit_speed_modifier" every unit stands still
// (0), and a placement without "scale" gives static units scale 0. Shipped
// files state every key.
class LevelConfig {
public:
    LevelConfig() = default;
    // The identifier's design and kind.
    explicit LevelConfig(const LevelIdentifier& identifier)
        : DesignId(identifier.DesignId), LevelType(identifier.LevelType) {}

    // Equal to the number in the file's name.
    int32_t DesignId = 0;
    // Equal to the kind of the file's prefix.
    Game::LevelType LevelType = static_cast<Game::LevelType>(0);
    // Where the player's vehicle starts; zero (no bit) in an empty record.
    LevelEnvironmentType EnvironmentType = static_cast<LevelEnvironmentType>(0);
    LevelWeatherType WeatherType = LevelWeatherType::Regular;
    bool HasMist = false;
    // The skybox material's key; none, empty or "null" keeps the scene's sky.
    std::optional<std::string> Skybox;
    // The level's logic origin; the player's vehicle starts at its x and z.
    engine::Vector3 InitialCameraPosition{0.0f};
    // Handed to every spawned unit; a negative value counts as 0.
    float UnitSpeedModifier = 0.0f;
    float AmbientIntensity = 1.56f;
    // In spawn order.
    std::vector<LevelUnitConfig> Units;
    // On the damage of enemy return fire.
    float ShootBackDamageMultiplier = 1.0f;

    LevelIdentifier Identifier() const { return LevelIdentifier(DesignId, LevelType); }

    static void Describe(kit::TypeBuilder<LevelConfig>& type);
};

} // namespace Game
