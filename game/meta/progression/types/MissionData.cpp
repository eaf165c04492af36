/*
 * Describes a mission for reflection and JSON, with the chunks under "chunks" and the mission's
 * type under "type".
 */
#include "game/meta/progression/types/MissionData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

void MissionData::Describe(kit::TypeBuilder<MissionData>& type) {
    type.Name("Game.Meta.MissionData");
    type.Field("MissionChunks", &MissionData::MissionChunks).Json("chunks");
    type.Field("MissionType", &MissionData::MissionType).Json("type");
}

} // namespace Game::Meta
