/*
 * Tests the container on its own, without a DataManager, using a clock that moves only when told
 * to, so dates can be compared exactly. It covers the values in memory, a round trip through JSON,
 * saves without any difficulty data, and a damaged save.
 */
#include "game/data/player/DifficultyDataContainer.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/util/time/ITimeProvider.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Game::Data::DifficultyDataContainer_test {
namespace {

using Core::MissionProgressType;

class TrustedClock final : public Online::ITimeProvider {
public:
    // A fixed start; time passes only when a test assigns a new value.
    kit::DateTime now{2025, 6, 1, 8, 0, 0, kit::DateTimeKind::Utc};
    kit::DateTime UtcNow() const override { return now; }
};

TEST(DifficultyDataContainer, KeepsARatingAndADecayDatePerProgression) {
    TrustedClock clock;
    DifficultyDataContainer data;
    data.UseTimeProvider(&clock);
    EXPECT_EQ(data.GetDifficultyRating(MissionProgressType::Regular), 0u) << "none stored reads 0";
    // Cleared first, so the flag seen below can only come from the setter.
    data.SetIsDirty(false);
    // Above 2147483647, the largest signed 32-bit value, so a signed store on the way would turn
    // it negative.
    data.SetDifficultyRating(MissionProgressType::RaidEvent, 4000000000u);
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(data.GetDifficultyRating(MissionProgressType::RaidEvent), 4000000000u) << "unsigned 32 bits";
    EXPECT_EQ(data.GetDifficultyRating(MissionProgressType::Regular), 0u);

    EXPECT_FALSE(data.HasDecayDate(MissionProgressType::Regular));
    data.SetIsDirty(false);
    EXPECT_EQ(data.GetLastDecayDate(MissionProgressType::Regular), clock.now) << "the first ask starts the clock";
    EXPECT_TRUE(data.IsDirty());
    // Copied, because clock.now moves on in the next line.
    const kit::DateTime started = clock.now;
    clock.now = clock.now.AddDays(2);
    // Two days later the stored date comes back, not the current time.
    EXPECT_EQ(data.GetLastDecayDate(MissionProgressType::Regular), started);
    data.LogDecay(MissionProgressType::Regular);
    EXPECT_EQ(data.GetLastDecayDate(MissionProgressType::Regular), clock.now);
    EXPECT_FALSE(data.HasDecayDate(MissionProgressType::FourXMap)) << "each progression has its own clock";

    // Even a write that reached the server leaves the flag set, as this class does not override
    // OnAfterSave to clear it.
    data.OnAfterSave(true);
    EXPECT_TRUE(data.IsDirty()) << "written at every save";
}

TEST(DifficultyDataContainer, ReadsBackWhatItWroteUnderItsTwoKeysByProgressionName) {
    TrustedClock clock;
    DifficultyDataContainer data;
    data.UseTimeProvider(&clock);
    data.SetDifficultyRating(MissionProgressType::Regular, 12);
    data.SetDifficultyRating(MissionProgressType::FourXMap, 3);
    data.LogDecay(MissionProgressType::Regular);
    const std::string text = kit::Json::Serialize(data);
    for (const char* key : {"\"_difficultyRatings\"", "\"_lastDecreaseDates\"", "\"Regular\"", "\"FourXMap\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    }

    DifficultyDataContainer read;
    TrustedClock later;
    // The reader's clock runs five days ahead. If the date were lost on the way, GetLastDecayDate
    // would log the reader's own time and the comparison with clock.now would fail.
    later.now = clock.now.AddDays(5);
    read.UseTimeProvider(&later);
    ASSERT_TRUE(kit::Json::Populate(text, read, {"DifficultyDataContainer"})) << text;
    EXPECT_EQ(read.GetDifficultyRating(MissionProgressType::Regular), 12u);
    EXPECT_EQ(read.GetDifficultyRating(MissionProgressType::FourXMap), 3u);
    EXPECT_EQ(read.GetLastDecayDate(MissionProgressType::Regular), clock.now);
    EXPECT_EQ(read.GetLastDecayDate(MissionProgressType::Regular).Kind(), kit::DateTimeKind::Utc);
}

TEST(DifficultyDataContainer, ASaveFromBeforeTheAdaptiveDifficultyStartsEmpty) {
    // The three shapes of missing data: no keys, empty maps and nulls. All must load without an
    // error.
    for (const char* text : {"{}", R"({"_difficultyRatings": {}, "_lastDecreaseDates": {}})",
                             R"({"_difficultyRatings": null, "_lastDecreaseDates": null})"}) {
        SCOPED_TRACE(text);
        kit::LogCapture log;
        DifficultyDataContainer read;
        ASSERT_TRUE(kit::Json::Populate(text, read, {"DifficultyDataContainer"}));
        EXPECT_EQ(read.GetDifficultyRating(MissionProgressType::Regular), 0u);
        EXPECT_FALSE(read.HasDecayDate(MissionProgressType::Regular));
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

TEST(DifficultyDataContainer, ADamagedRatingIsOneErrorAndKeepsTheContainerAsItWas) {
    DifficultyDataContainer read;
    // A rating already in place shows whether a failed read changes anything: -4 does not fit an
    // unsigned number, so the 9 must survive.
    read.SetDifficultyRating(MissionProgressType::Regular, 9);
    kit::LogCapture log;
    EXPECT_FALSE(kit::Json::Populate(R"({"_difficultyRatings": {"Regular": -4}})", read, {"DifficultyDataContainer"}));
    EXPECT_EQ(read.GetDifficultyRating(MissionProgressType::Regular), 9u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

} // namespace
} // namespace Game::Data::DifficultyDataContainer_test
