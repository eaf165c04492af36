/*
 * Registers the skin entry's type name and its two JSON keys, which the skin list is read by.
 */
#include "game/events/leagues/SkinData.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Leagues {

void SkinData::Describe(kit::TypeBuilder<SkinData>& t) {
    t.Name("Game.Leagues.SkinData");
    t.Json("SkinID", &SkinData::SkinID);
    t.Json("PreviewImage", &SkinData::PreviewImage);
}

} // namespace Game::Leagues
