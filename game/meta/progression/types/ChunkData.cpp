/*
 * Describes a mission chunk for reflection and JSON, each field under its own snake-case key.
 */
#include "game/meta/progression/types/ChunkData.h"

#include "game/battle/flow/types/LevelSelectorAttribute.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

void ChunkData::Describe(kit::TypeBuilder<ChunkData>& type) {
    type.Name("Game.Meta.ChunkData");
    // Only this field carries an attribute, which marks the identifier as a level selection for
    // code that reads the description.
    type.Field("LevelIdentifier", &ChunkData::LevelIdentifier)
        .Json("level_identifier")
        .Attribute(Game::LevelSelectorAttribute());
    type.Field("InitialMainAmmoCount", &ChunkData::InitialMainAmmoCount).Json("initial_main_ammo_count");
    type.Field("IsHardLevel", &ChunkData::IsHardLevel).Json("is_hard_level");
}

} // namespace Game::Meta
