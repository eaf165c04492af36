#pragma once

#include <string>

#include "game/modes/fleet/types/FleetUnitType.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Meta::Shop {

// The pictures of one fleet unit's shards: its art, thumbnail and flags
// (sprite names) and the key of its name.
struct ShardArtItem {
    Fleet::FleetUnitType UnitType = Fleet::FleetUnitType::None;
    std::string ArtMain;
    std::string ArtThumbnail;
    std::string Flag;
    std::string FlagAnimated;
    std::string LocaKey;

    static void Describe(kit::TypeBuilder<ShardArtItem>& type);
};

} // namespace Game::Meta::Shop
