#include "game/data/config/sections/leagues/LeagueSkipConfig.h"

#include <cstdint>
#include <limits>

#include "kit/dotnet/Math.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {

bool LeagueSkipConfig::CanShowInLeague(int32_t leagueIndex) const {
    return Enabled && ShowInLeagueIndex <= leagueIndex && leagueIndex < SkipToLeagueIndex;
}

int32_t LeagueSkipConfig::GetPrice(int32_t leagueIndex) const {
    // In 64 bits: a base price above 21,474,836 times 100 percent no longer
    // fits 32 bits, and the wrapped product would be a negative price. The
    // percentage times the price is then scaled in single precision, as the
    // prices have always been worked out.
    const int64_t percent =
        100 - static_cast<int64_t>(DiscountPercentPerRank) * (static_cast<int64_t>(leagueIndex) - ShowInLeagueIndex);
    const int64_t product = percent * BasePrice;
    const float scaled = static_cast<float>(product) * 0.01f;
    const double rounded = kit::Math::Round(static_cast<double>(scaled));
    // A discount past 100 percent, or a negative base price, would pay the
    // player for skipping.
    if (rounded <= 0.0) {
        return 0;
    }
    if (rounded >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(rounded);
}

std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> LeagueSkipConfig::GetRewards() {
    std::vector<std::shared_ptr<Game::Meta::Shop::RewardData>> rewards = GetDeserialized().Rewards;
    std::erase(rewards, nullptr);
    return rewards;
}

void LeagueSkipConfig::Describe(kit::TypeBuilder<LeagueSkipConfig>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.LeagueSkipConfig")
        .Base<RemoteConfig::DeserializedConfiguration<LeagueSkipConfigDeserialized>>();
    type.Field("Enabled", &LeagueSkipConfig::Enabled).Json("Enabled");
    type.Field("ShowInLeagueIndex", &LeagueSkipConfig::ShowInLeagueIndex).Json("ShowInLeagueIndex");
    type.Field("SkipToLeagueIndex", &LeagueSkipConfig::SkipToLeagueIndex).Json("SkipToLeagueIndex");
    type.Field("BasePrice", &LeagueSkipConfig::BasePrice).Json("BasePrice");
    type.Field("DiscountPercentPerRank", &LeagueSkipConfig::DiscountPercentPerRank).Json("DiscountPercentPerRank");
    type.Field("RewardsJson", &LeagueSkipConfig::RewardsJson).Json("RewardsJson");
}

} // namespace Pellan::PellanKeltaIntegration::Load
