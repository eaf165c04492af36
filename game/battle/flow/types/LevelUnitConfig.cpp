/*
 * Maps a level file's unit record to its fields and guards the unit model's properties, which do
 * not come from the file and must be supplied through Initialize after reading.
 */
#include "game/battle/flow/types/LevelUnitConfig.h"

#include <stdexcept>

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game {

const Units::UnitProperties& LevelUnitConfig::GetUnitProperties() const {
    // UnitType, NavigationSpace, Behaviour and IsDamaging read through here, so before Initialize
    // they throw as well.
    if (!_unitProperties) {
        throw std::logic_error("LevelUnitConfig is not initialized.");
    }
    return *_unitProperties;
}

void LevelUnitConfig::Describe(kit::TypeBuilder<LevelUnitConfig>& type) {
    type.Name("Game.LevelUnitConfig");
    // Level files hold the unit type as its number.
    type.Field("Type", &LevelUnitConfig::Type).Json("type").EnumAsNumber();
    type.Field("TransformData", &LevelUnitConfig::TransformData).Json("transform_data");
    type.Field("MovePoints", &LevelUnitConfig::MovePoints).Json("move_points");
}

} // namespace Game
