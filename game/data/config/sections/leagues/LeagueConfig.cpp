/*
 * Splits a league's comma-separated reward ids on demand and ties the league's fields to their
 * JSON keys. Reading fills the private text through Describe; the first GetLeaderboardRewardIds
 * call turns it into a list, and later calls return that same list. The text must therefore be in
 * place before the first call, since a later change to it does not reach the list.
 */
#include "game/data/config/sections/leagues/LeagueConfig.h"

#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

const std::vector<std::string>& LeagueConfig::GetLeaderboardRewardIds() const {
    // An optional, not an empty vector, marks "not split yet", so a league with no ids also counts
    // as done after one call.
    if (!_leaderboardRewardIds) {
        std::vector<std::string> ids;
        size_t start = 0;
        // A league without the text (left out of its file) pays nothing.
        while (!_leaderboardRewardsString.empty()) {
            // For "gold,,silver" the commas are found at 4 and 5, which gives "gold", then an
            // empty id, then "silver" from 6 to the end.
            const size_t comma = _leaderboardRewardsString.find(',', start);
            // With no comma left, the count is far larger than the rest of the text and substr
            // cuts it to what remains. After a trailing comma, start equals the text's length,
            // which substr still accepts and answers with an empty id.
            ids.push_back(_leaderboardRewardsString.substr(start, comma - start));
            if (comma == std::string::npos) {
                break;
            }
            // Steps over the comma; without the 1 the next search would find the same comma again
            // and the loop would not end.
            start = comma + 1;
        }
        _leaderboardRewardIds = std::move(ids);
    }
    return *_leaderboardRewardIds;
}

void LeagueConfig::Describe(kit::TypeBuilder<LeagueConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LeagueConfig");
    type.Field("Id", &LeagueConfig::Id).Json("id");
    type.Field("PriorityOrder", &LeagueConfig::PriorityOrder).Json("priorityOrder");
    type.Field("Days", &LeagueConfig::Days).Json("days");
    type.Field("Hours", &LeagueConfig::Hours).Json("hours");
    type.Field("PlayerCount", &LeagueConfig::PlayerCount).Json("playerCount");
    type.Field("PromotionPerc", &LeagueConfig::PromotionPerc).Json("promotionPerc");
    type.Field("StayingPerc", &LeagueConfig::StayingPerc).Json("stayingPerc");
    type.Field("TopMoveUp", &LeagueConfig::TopMoveUp).Json("topMoveUp");
    type.Field("TopMoveDown", &LeagueConfig::TopMoveDown).Json("topMoveDown");
    type.Field("MidMoveUp", &LeagueConfig::MidMoveUp).Json("midMoveUp");
    type.Field("MidMoveDown", &LeagueConfig::MidMoveDown).Json("midMoveDown");
    type.Field("LowMoveUp", &LeagueConfig::LowMoveUp).Json("lowMoveUp");
    type.Field("LowMoveDown", &LeagueConfig::LowMoveDown).Json("lowMoveDown");
    type.Field("TopBoostUp", &LeagueConfig::TopBoostUp).Json("topBoostUp");
    type.Field("TopBoostDown", &LeagueConfig::TopBoostDown).Json("topBoostDown");
    type.Field("MidBoostUp", &LeagueConfig::MidBoostUp).Json("midBoostUp");
    type.Field("MidBoostDown", &LeagueConfig::MidBoostDown).Json("midBoostDown");
    type.Field("LowBoostUp", &LeagueConfig::LowBoostUp).Json("lowBoostUp");
    type.Field("LowBoostDown", &LeagueConfig::LowBoostDown).Json("lowBoostDown");
    type.Field("FleetWinModifier", &LeagueConfig::FleetWinModifier).Json("fleetWinModifier");
    type.Field("FleetLoseModifier", &LeagueConfig::FleetLoseModifier).Json("fleetLoseModifier");
    type.Field("FleetDefenseLoseModifier", &LeagueConfig::FleetDefenseLoseModifier).Json("fleetDefenseLoseModifier");
    // The raw text is registered and the split list is not, so writing a league back keeps its
    // commas as they were read. The member is private, hence the access flag, and its key differs
    // from its C++ name.
    type.Field("_leaderboardRewardsString", &LeagueConfig::_leaderboardRewardsString, kit::MemberAccess::Private)
        .Json("leaderboardRewards");
    type.Field("PromoteChance", &LeagueConfig::PromoteChance).Json("promoteChance");
    type.Field("PromoteChanceRVBoost", &LeagueConfig::PromoteChanceRVBoost).Json("promoteChanceRVBoost");
    type.Field("TickDownChance", &LeagueConfig::TickDownChance).Json("tickDownChance");
    type.Field("TickDownMax", &LeagueConfig::TickDownMax).Json("tickDownMax");
    type.Field("TickDownMin", &LeagueConfig::TickDownMin).Json("tickDownMin");
    type.Field("TickDownCap", &LeagueConfig::TickDownCap).Json("tickDownCap");
    type.Field("StreakSize", &LeagueConfig::StreakSize).Json("streakSize");
    type.Field("StreakBonusUp", &LeagueConfig::StreakBonusUp).Json("streakBonusUp");
}

} // namespace Pellan::PellanKeltaIntegration::Load
