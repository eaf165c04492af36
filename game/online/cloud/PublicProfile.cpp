/*
 * Ties the profile's fields to their names in the stored JSON; a changed name would no longer
 * match the objects already saved under the old one.
 */
#include "game/online/cloud/PublicProfile.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Online {

void PublicProfile::Describe(kit::TypeBuilder<PublicProfile>& t) {
    t.Name("Game.Online.PublicProfile");
    t.Json("rank", &PublicProfile::Rank);
    t.Json("level", &PublicProfile::Level);
    t.Json("gold_hammers", &PublicProfile::GoldHammers);
    t.Json("upgrade_points", &PublicProfile::UpgradePoints);
    t.Json("display_name", &PublicProfile::DisplayName);
    t.Json("flag_id", &PublicProfile::FlagId);
}

} // namespace Game::Online
