/*
 * Checks the HP container against a clock that the tests move by hand, so each expected stamp is
 * an exact value. One test follows clamping, stamping and the dirty mark through a series of
 * writes and saves; the other takes the data through JSON and back into a second container.
 */
#include "game/data/player/VehicleHpData.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/util/time/ITimeProvider.h"
#include "kit/json/Json.h"

namespace Game::Data::VehicleHpData_test {
namespace {

// The trusted clock: the device's own may be set anywhere.
class TrustedClock final : public Online::ITimeProvider {
public:
    kit::DateTime now{2025, 6, 1, 8, 0, 0, kit::DateTimeKind::Utc};
    kit::DateTime UtcNow() const override { return now; }
};

TEST(VehicleHpData, StoresWhatItIsGivenStampedByTheTrustedClock) {
    TrustedClock clock;
    VehicleHpData data;
    data.UseTimeProvider(&clock);
    EXPECT_TRUE(data.IsDirty()) << "a new container";
    // Cleared by hand so that the dirty mark seen after the first GetHp can only come from that
    // read.
    data.SetIsDirty(false);

    EXPECT_EQ(data.GetUpdateTime("VIISubmarine"), clock.now) << "never written: now";
    EXPECT_EQ(data.GetHp("VIISubmarine", 1000), 1000) << "the first read stores the base HP";
    EXPECT_TRUE(data.IsDirty());
    EXPECT_EQ(data.GetUpdateTime("VIISubmarine"), clock.now);
    EXPECT_EQ(data.GetUpdateTime("VIISubmarine").Kind(), kit::DateTimeKind::Utc);

    // The stamp of the first read is 08:00. Moving the clock to 11:00 lets the last check tell a
    // renewed stamp from the old one.
    clock.now = clock.now.AddHours(3);
    data.SetHp("VIISubmarine", -20);
    EXPECT_EQ(data.GetHp("VIISubmarine", 1000), 0) << "never below 0";
    data.SetHp("VIISubmarine", 1500);
    EXPECT_EQ(data.GetHp("VIISubmarine", 1000), 1500) << "callers clamp the top";
    EXPECT_EQ(data.GetUpdateTime("VIISubmarine"), clock.now);

    data.OnAfterSave(false);
    EXPECT_TRUE(data.IsDirty()) << "only a write that reached the server clears it";
    data.OnAfterSave(true);
    EXPECT_FALSE(data.IsDirty());
    data.SetIntroduced();
    EXPECT_TRUE(data.Introduced);
    EXPECT_TRUE(data.IsDirty());
}

TEST(VehicleHpData, ReadsBackWhatItWroteUnderItsThreeKeys) {
    TrustedClock clock;
    VehicleHpData data;
    data.UseTimeProvider(&clock);
    data.SetHp("VIISubmarine", 412.5f);
    // The two vehicles get different stamps, 08:00 and 09:30, so a mix-up between entries would
    // show.
    clock.now = clock.now.AddMinutes(90);
    data.SetHp("Cruiser", 30);
    data.SetIntroduced();
    const std::string text = kit::Json::Serialize(data);
    for (const char* key : {"\"hp_data\"", "\"last_update_times\"", "\"introduced\""}) {
        EXPECT_NE(text.find(key), std::string::npos) << key << " in " << text;
    }

    TrustedClock later;
    // The reading clock is two days ahead: a stamp lost in the JSON would come back as this later
    // time instead of the stored one.
    later.now = clock.now.AddDays(2);
    VehicleHpData read;
    read.UseTimeProvider(&later);
    ASSERT_TRUE(kit::Json::Populate(text, read, {"VehicleHpData"})) << text;
    EXPECT_TRUE(read.Introduced);
    // The base HP of 1000 differs from both stored values, so a missing entry would show up as
    // 1000.
    EXPECT_EQ(read.GetHp("VIISubmarine", 1000), 412.5f);
    EXPECT_EQ(read.GetHp("Cruiser", 1000), 30);
    EXPECT_EQ(read.GetUpdateTime("VIISubmarine"), clock.now.AddMinutes(-90));
    EXPECT_EQ(read.GetUpdateTime("Cruiser"), clock.now);
    EXPECT_EQ(read.GetUpdateTime("Cruiser").Kind(), kit::DateTimeKind::Utc) << "read back as UTC, not local";
}

} // namespace
} // namespace Game::Data::VehicleHpData_test
