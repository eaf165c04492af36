#include "game/battle/units/types/CoreGameConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Units {

void CoreGameConfig::Describe(kit::TypeBuilder<CoreGameConfig>& type) {
    type.Name("Game.Units.CoreGameConfig");
    // The engine's JSON form of a rectangle: {"x", "y", "width", "height"},
    // y standing for world z.
    type.Field("_quadTreeRect", &CoreGameConfig::_quadTreeRect).Json("_quadTreeRect");
}

} // namespace Game::Units
