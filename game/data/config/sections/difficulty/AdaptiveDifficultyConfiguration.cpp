/*
 * Turns a player level into a minimum and maximum difficulty rating by interpolating between
 * configured points, and binds those points and the surrounding rules to JSON. GetData picks the
 * record for a mission's progression; GetScaledData on that record then finds the two points
 * around the level and blends them. Points are corrected as they are read, so the interpolation
 * works on levels of at least 1.
 */
#include "game/data/config/sections/difficulty/AdaptiveDifficultyConfiguration.h"

#include "game/data/config/sections/difficulty/ScalingSegment.h"
#include "game/data/config/sections/progression/ProgressTypeJson.h"
#include "kit/dotnet/Math.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Pellan::PellanKeltaIntegration::Load {
namespace {

// Both ends are unsigned, so the interpolated value never leaves their range.
uint32_t RoundRating(double value) {
    // Rounding has to come before the cast, which merely cuts off the fraction: 149.6 becomes 150,
    // not 149.
    return static_cast<uint32_t>(kit::Math::Round(value));
}

} // namespace

void AdaptiveDifficultyRatingIntervalPointData::OnAfterDeserialize() {
    // Level 0 is raised to 1; any other level stays as configured, so running this twice does no
    // harm.
    if (Level == 0) {
        Level = 1;
    }
}

void AdaptiveDifficultyRatingIntervalPointData::Describe(
    kit::TypeBuilder<AdaptiveDifficultyRatingIntervalPointData>& type) {
    // The hook runs only for points read from JSON. A point built in code keeps a level of 0
    // unless OnAfterDeserialize is called on it.
    type.Name("Pellan.PellanKeltaIntegration.Load.AdaptiveDifficultyRatingIntervalPointData")
        .OnAfterRead([](AdaptiveDifficultyRatingIntervalPointData& point) { point.OnAfterDeserialize(); });
    type.Field("Level", &AdaptiveDifficultyRatingIntervalPointData::Level).Json("level");
    type.Field("MinimumDifficultyRating", &AdaptiveDifficultyRatingIntervalPointData::MinimumDifficultyRating)
        .Json("min_rating");
    type.Field("MaximumDifficultyRating", &AdaptiveDifficultyRatingIntervalPointData::MaximumDifficultyRating)
        .Json("max_rating");
}

// Does not consult IsEnabled, so a disabled record still yields its ratings. The result is a value
// of its own and stays valid if the points change later.
DifficultyRatingIntervalDataSnapshot AdaptiveDifficultyData::GetScaledData(uint32_t playerLevel) const {
    // Without points there is nothing to index below, so the rating interval collapses to exactly
    // 1.
    if (IntervalPointData.empty()) {
        return {1, 1};
    }
    // Lower and Upper are indices into this same vector, and T is the share of the way from the
    // first to the second.
    const ScalingSegment at = ScalingSegment::Find(IntervalPointData, playerLevel);
    const AdaptiveDifficultyRatingIntervalPointData& lower = IntervalPointData[at.Lower];
    const AdaptiveDifficultyRatingIntervalPointData& upper = IntervalPointData[at.Upper];
    const auto lerp = [&at](uint32_t from, uint32_t to) {
        // The difference is taken in double because a rating may fall as the level rises, and an
        // unsigned subtraction would wrap. From 200 to 100 with T at 0.25 this gives 200 + 0.25 *
        // -100 = 175.
        return static_cast<double>(from) + static_cast<double>(at.T) * (static_cast<double>(to) - from);
    };
    // Both bounds use the same segment and the same T, so they always belong to the same level.
    return {RoundRating(lerp(lower.MinimumDifficultyRating, upper.MinimumDifficultyRating)),
            RoundRating(lerp(lower.MaximumDifficultyRating, upper.MaximumDifficultyRating))};
}

void AdaptiveDifficultyData::Describe(kit::TypeBuilder<AdaptiveDifficultyData>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AdaptiveDifficultyData");
    type.Field("IsEnabled", &AdaptiveDifficultyData::IsEnabled).Json("is_enabled");
    // The progression type goes through a shared helper instead of a plain Field call; it receives
    // both the field's name and its key.
    DescribeProgressType<AdaptiveDifficultyData, &AdaptiveDifficultyData::ProgressType>(type, "ProgressType",
                                                                                        "progress_type");
    type.Field("WinCountToDifficultyIncrease", &AdaptiveDifficultyData::WinCountToDifficultyIncrease).Json("win_count");
    type.Field("IncreaseAmountOnWin", &AdaptiveDifficultyData::IncreaseAmountOnWin).Json("win_increase");
    type.Field("DecreaseAmountOnGiveUp", &AdaptiveDifficultyData::DecreaseAmountOnGiveUp).Json("give_up_decrease");
    type.Field("DecreaseAmountPerEgp", &AdaptiveDifficultyData::DecreaseAmountPerEgp).Json("egp_decrease");
    type.Field("DaysToDifficultyDrop", &AdaptiveDifficultyData::DaysToDifficultyDrop).Json("day_count");
    type.Field("DecreaseAmountOnDecay", &AdaptiveDifficultyData::DecreaseAmountOnDecay).Json("decay_decrease");
    type.Field("IntervalPointData", &AdaptiveDifficultyData::IntervalPointData).Json("rating_interval_data");
}

const AdaptiveDifficultyData& AdaptiveDifficultyConfiguration::GetData(Game::Core::MissionProgressType progressType) {
    // The list is passed in on every call, next to the text for the case that two records name the
    // same progression.
    return _lookup.Get(adaptiveDifficultyData, progressType, "There are duplicates of {0} adaptive difficulty data!");
}

void AdaptiveDifficultyConfiguration::Describe(kit::TypeBuilder<AdaptiveDifficultyConfiguration>& type) {
    type.Name("Pellan.PellanKeltaIntegration.Load.AdaptiveDifficultyConfiguration");
    type.Field("adaptiveDifficultyData", &AdaptiveDifficultyConfiguration::adaptiveDifficultyData)
        .Json("adaptive_difficulty_data");
}

} // namespace Pellan::PellanKeltaIntegration::Load
