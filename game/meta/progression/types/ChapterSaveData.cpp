/*
 * Describes a place in the chapters for reflection and JSON; data already written under these keys
 * stops matching if one is renamed.
 */
#include "game/meta/progression/types/ChapterSaveData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

void ChapterSaveData::Describe(kit::TypeBuilder<ChapterSaveData>& type) {
    type.Name("Game.Meta.ChapterSaveData");
    type.Field("ChapterIndex", &ChapterSaveData::ChapterIndex).Json("chapter_index");
    type.Field("MissionIndex", &ChapterSaveData::MissionIndex).Json("mission_index");
}

} // namespace Game::Meta
