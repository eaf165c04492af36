#pragma once

#include <cstdint>
#include <string>

#include "kit/reflect/ReflectFwd.h"

namespace Game::Online {

// The public summary of a player as its server object "MetaData" holds it:
// the one object other players may read. The login service compares two of
// them in an account merge and the leaderboards take other players' names and
// flags from them.
struct PublicProfile {
    static constexpr const char* StorageKey = "MetaData";

    int32_t Rank = 0;
    int32_t Level = 0;
    int64_t GoldHammers = 0;
    int64_t UpgradePoints = 0;
    std::string DisplayName;
    std::string FlagId;

    static void Describe(kit::TypeBuilder<PublicProfile>& t);
};

} // namespace Game::Online
