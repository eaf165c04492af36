#include "game/data/config/sections/progression/FeaturesUnlockConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/data/config/sections/progression/UnlockProgress.h"
#include "game/data/config/sections/testing/ProgressStandIn.h"
#include "game/data/config/testing/ConfigTestbed.h"

namespace Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration_test {
namespace {

const char* FeaturesFile = "Configs/Pellan.PellanKeltaIntegration.Load.FeaturesUnlockConfigurationDeserialized.json";

// The player is at level 6 and rank 2, in no league.
class FeaturesUnlockTest : public ::testing::Test {
protected:
    void SetUp() override {
        progress.Level = 6;
        progress.Rank = 2;
        // Fleet is listed twice, first with level 5 and rank 3, then with nothing, so a lookup
        // that took the later entry would report it open.
        bed.WriteAsset(FeaturesFile, R"({"FeatureUnlockConfigs": [
            {"feature_type": "Meta", "feature_value": "FourXMode", "unlock_configs": []},
            {"feature_type": "Meta", "feature_value": "Fleet",
             "unlock_configs": [{"unlock_type": "Level", "unlock_level": 5}, {"unlock_type": "Rank", "unlock_rank": 3}]},
            {"feature_type": "Meta", "feature_value": "Fleet", "unlock_configs": []},
            {"feature_type": "Meta", "feature_value": "RaidEvent",
             "unlock_configs": [{"unlock_type": "Level", "unlock_level": 5}]},
            {"feature_type": "Meta", "feature_value": "RewardCalendar",
             "unlock_configs": [{"unlock_type": "League", "unlock_league": 2},
                                {"unlock_type": "League", "unlock_league": 2}]},
            {"feature_type": "Ammo", "feature_value": "HomingTorpedo",
             "unlock_configs": [{"unlock_type": "Level", "unlock_level": 8}, {"unlock_type": "Rank", "unlock_rank": 1}]},
            {"feature_type": "Ammo", "feature_value": "Shell", "unlock_configs": []},
            {"feature_type": "PurchaseVehicleWithPoints", "feature_value": "sub_02",
             "unlock_configs": [{"unlock_type": "League", "unlock_league": 1}]}
        ]})");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test queries a
        // configuration that did not start.
        ASSERT_TRUE(bed.Start());
    }
    FeaturesUnlockConfiguration& Features() { return bed.Config().Get<FeaturesUnlockConfiguration>(); }

    testing::ProgressStandIn progress;
    kit::Disposable installed = UnlockProgress::Install(progress);
    RemoteConfig::testing::ConfigTestbed bed;
};

TEST_F(FeaturesUnlockTest, TheFirstEntryOfAFeatureDecidesElseTheCallersDefault) {
    struct Case {
        const char* name;
        FeatureType type;
        std::string value;
        bool defaultValue;
        bool unlocked;
    };
    // Where an entry exists, the default is the opposite of the expected answer, so a lookup that
    // fell through to the default would fail its case.
    const Case cases[] = {
        {"no requirements: open at once", FeatureType::Meta, "FourXMode", false, true},
        {"level met, rank not: the later empty entry does not count", FeatureType::Meta, "Fleet", true, false},
        {"every requirement met", FeatureType::Meta, "RaidEvent", false, true},
        {"league not joined", FeatureType::Meta, "RewardCalendar", true, false},
        {"no entry, default open", FeatureType::Meta, "InfiniteOffer_regular", true, true},
        {"no entry, default locked", FeatureType::Meta, "InfiniteOffer_regular", false, false},
        {"values are exact text", FeatureType::Meta, "fleet", true, true},
        {"the kind is part of the key", FeatureType::PurchaseVehicleWithPoints, "Fleet", true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Features().IsUnlocked(c.type, c.value, c.defaultValue), c.unlocked) << c.name;
    }
    // Level 6 already meets the level 5 asked, so going from rank 2 to 3 meets the last
    // requirement, with no reload of the configuration.
    progress.Rank = 3;
    EXPECT_TRUE(Features().IsUnlocked(FeatureType::Meta, "Fleet", false));
}

TEST_F(FeaturesUnlockTest, RequirementsOfAFeatureAndOfAnAmmunitionType) {
    const std::vector<UnlockConfiguration>* fleet = Features().GetUnlocks(FeatureType::Meta, "Fleet");
    ASSERT_NE(fleet, nullptr);
    // Two requirements mean the first Fleet entry was found; the second has none.
    EXPECT_EQ(fleet->size(), 2u);
    EXPECT_EQ(Features().GetUnlocks(FeatureType::Meta, "Nothing"), nullptr);

    // The file lists level 8 before rank 1, and that order alone decides which one comes back, not
    // what the player has reached.
    EXPECT_EQ(Features().GetAmmoUnlock("HomingTorpedo"), UnlockConfiguration::Create(UnlockType::Level, 8))
        << "the first requirement only";
    // Shell has an entry with an empty list and BasicTorpedo has no entry; both must end in the
    // default requirement.
    for (const char* open : {"Shell", "BasicTorpedo"}) {
        EXPECT_TRUE(Features().GetAmmoUnlock(open).IsDefault()) << open;
    }
}

TEST_F(FeaturesUnlockTest, TheCachedQueriesShareOneList) {
    // Matches the level an entry asks for, not the player's level 6: Fleet's first entry and
    // RaidEvent both ask for 5.
    const std::vector<const FeatureUnlockConfig*>& atLevel = Features().GetForLevelCached(5);
    ASSERT_EQ(atLevel.size(), 2u);
    EXPECT_EQ(atLevel[0]->FeatureValue, "Fleet");
    EXPECT_EQ(atLevel[1]->FeatureValue, "RaidEvent");

    // atLevel is a reference to the shared list, so this call also changes what it shows, from two
    // entries to one.
    const std::vector<const FeatureUnlockConfig*>& atLeague = Features().GetForLeaguesCached(2);
    EXPECT_EQ(&atLeague, &atLevel);
    ASSERT_EQ(atLevel.size(), 1u) << "the calendar's entry, once for its two league-2 requirements";
    EXPECT_EQ(atLevel[0]->FeatureValue, "RewardCalendar");
    // No entry asks for level 99, so the list is cleared and left empty, and atLevel and atLeague
    // are empty with it.
    EXPECT_TRUE(Features().GetForLevelCached(99).empty());
}

TEST_F(FeaturesUnlockTest, TheFleetNeedsItsSwitchAndItsFeature) {
    FleetConfiguration& fleet = bed.Config().Get<FleetConfiguration>();
    EXPECT_FALSE(fleet.IsUnlocked()) << "rank 2 of 3";
    progress.Rank = 3;
    EXPECT_TRUE(fleet.IsUnlocked());
    // Level and rank are both met by now, so only the switch can lock the fleet; at rank 2 this
    // check would pass without testing it.
    fleet.IsEnabled = false;
    EXPECT_FALSE(fleet.IsUnlocked());
}

TEST(FeaturesUnlock, WithoutAnEntryTheFleetStaysLocked) {
    RemoteConfig::testing::ConfigTestbed bed;
    bed.WriteAsset(FeaturesFile, R"({"FeatureUnlockConfigs": []})");
    ASSERT_TRUE(bed.Start());
    EXPECT_FALSE(bed.Config().Get<FleetConfiguration>().IsUnlocked());
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::FeaturesUnlockConfiguration_test
