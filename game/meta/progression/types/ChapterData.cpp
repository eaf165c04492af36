/*
 * Describes a chapter for reflection and JSON, where ChapterID is stored under the shorter key
 * "id" and Missions under "missions".
 */
#include "game/meta/progression/types/ChapterData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Meta {

void ChapterData::Describe(kit::TypeBuilder<ChapterData>& type) {
    type.Name("Game.Meta.ChapterData");
    type.Field("ChapterID", &ChapterData::ChapterID).Json("id");
    type.Field("Missions", &ChapterData::Missions).Json("missions");
}

} // namespace Game::Meta
