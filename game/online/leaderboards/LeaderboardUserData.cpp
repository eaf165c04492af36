/*
 * Builds the leaderboard's cached view of a user from either a public profile or the player's own
 * profile, stamps it with the time it was built, and converts it for the leagues code or to JSON.
 */
#include "game/online/leaderboards/LeaderboardUserData.h"

#include "game/data/player/PlayerProfileData.h"
#include "game/events/leagues/types/UserProfileData.h"
#include "game/online/cloud/PublicProfile.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Online {

LeaderboardUserData LeaderboardUserData::FromPublicProfile(std::string userId, const PublicProfile* profile) {
    LeaderboardUserData data;
    data.UserId = std::move(userId);
    // Without a profile the record still gets its user id and cache date; Name and FlagId stay
    // unset.
    if (profile) {
        data.Name = profile->DisplayName;
        data.FlagId = profile->FlagId;
    }
    data.CacheDate = kit::DateTime::Now();
    return data;
}

LeaderboardUserData LeaderboardUserData::FromProfile(std::string userId, const Data::PlayerProfileData* profile) {
    LeaderboardUserData data;
    data.UserId = std::move(userId);
    if (profile) {
        data.Name = profile->PlayerProfileDisplayName;
        data.FlagId = profile->PlayerProfilePictureId;
    }
    data.CacheDate = kit::DateTime::Now();
    return data;
}

std::shared_ptr<Leagues::UserProfileData> LeaderboardUserData::ToUserProfileData() const {
    // The target takes plain strings, so an unset name or flag becomes an empty one and the
    // difference is lost.
    return std::make_shared<Leagues::UserProfileData>(Name.value_or(""), FlagId.value_or(""), "");
}

void LeaderboardUserData::Describe(kit::TypeBuilder<LeaderboardUserData>& t) {
    t.Name("Game.Online.LeaderboardUserData");
    t.Json("user_id", &LeaderboardUserData::UserId);
    t.Json("name", &LeaderboardUserData::Name);
    t.Json("flag_id", &LeaderboardUserData::FlagId);
    t.Json("cache_date", &LeaderboardUserData::CacheDate);
}

} // namespace Game::Online
