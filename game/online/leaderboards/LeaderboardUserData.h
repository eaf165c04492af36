#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game/events/leagues/types/LeaguesFwd.h"
#include "kit/dotnet/DateTime.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Data {
class PlayerProfileData;
}

namespace Game::Online {

struct PublicProfile;

// The owner of a leaderboard record, and an entry of the device's name cache.
class LeaderboardUserData {
public:
    std::string UserId;
    std::optional<std::string> Name;
    std::optional<std::string> FlagId;
    // When the entry was made, device local time.
    kit::DateTime CacheDate;

    LeaderboardUserData() = default;
    // From a player's public summary (another player's, read from the server).
    static LeaderboardUserData FromPublicProfile(std::string userId, const PublicProfile* profile);
    // From the local player's profile container (name and picture).
    static LeaderboardUserData FromProfile(std::string userId, const Data::PlayerProfileData* profile);

    // The avatar view's record: display name = Name, picture = FlagId (empty
    // texts when none), no frame.
    std::shared_ptr<Leagues::UserProfileData> ToUserProfileData() const;

    static void Describe(kit::TypeBuilder<LeaderboardUserData>& t);
};

} // namespace Game::Online
