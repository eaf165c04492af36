/*
 * Checks the ammunition tutorials at two levels: the deserialized list filled directly from JSON,
 * and the section as a started configuration hands it out. The first tests read the shipped text
 * and a small literal; the last ships its own list through a testbed, starts it and queries the
 * section. Repeated and differently cased identifiers are in the data on purpose, since order,
 * duplicates and exact comparison are what the queries promise.
 */
#include "game/data/config/sections/ammotutorial/AmmoTutorialConfiguration.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfiguration_test {
namespace {

TEST(AmmoTutorialConfigDeserialized, TheShippedListNamesAnAmmunitionWithItsGrantAndItsTexts) {
    AmmoTutorialConfigDeserialized config;
    ASSERT_TRUE(kit::Json::Populate(testing::ShippedDefaultText<AmmoTutorialConfigDeserialized>(), config));
    ASSERT_FALSE(config.Tutorials.empty());
    for (const AmmoTutorialConfig& entry : config.Tutorials) {
        SCOPED_TRACE(entry.AmmoId);
        EXPECT_FALSE(entry.AmmoId.empty());
        // A grant of 0 is valid: such an entry teaches the ammunition without giving any.
        EXPECT_GE(entry.FreeAmount, 0);
        EXPECT_FALSE(entry.TextKeys.empty()) << "a lesson without texts never runs";
    }
}

TEST(AmmoTutorialConfigDeserialized, OnlyTheListedMembersAreReadAndAMissingOneKeepsItsDefault) {
    AmmoTutorialConfigDeserialized config;
    ASSERT_TRUE(kit::Json::Populate(R"({"Tutorials": [
        {"ammo_id": "HomingTorpedo", "free_amount": 4, "text_keys": ["a", "b"], "unknown": 1},
        {"ammo_id": "GuidedTorpedo"}]})",
                                    config));
    ASSERT_EQ(config.Tutorials.size(), 2u);
    EXPECT_EQ(config.Tutorials[0].FreeAmount, 4);
    EXPECT_EQ(config.Tutorials[0].TextKeys, (std::vector<std::string>{"a", "b"}));
    // The second entry names only its identifier, so its amount and texts show the defaults, 0 and
    // an empty list.
    EXPECT_EQ(config.Tutorials[1].FreeAmount, 0);
    EXPECT_TRUE(config.Tutorials[1].TextKeys.empty());
}

// The section's answers: the identifiers in list order, and for one
// identifier its first entry, compared exactly.
TEST(AmmoTutorialConfiguration, AnswersTheListInOrderAndTheFirstExactEntry) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<AmmoTutorialConfigDeserialized>(bed, R"({"Tutorials": [
        {"ammo_id": "HomingTorpedo", "free_amount": 3, "text_keys": ["first"]},
        {"ammo_id": "GuidedTorpedo", "free_amount": 0, "text_keys": ["guided"]},
        {"ammo_id": "HomingTorpedo", "free_amount": 9, "text_keys": ["second"]}]})");
    ASSERT_TRUE(bed.Start());
    AmmoTutorialConfiguration& section = bed.Config().Get<AmmoTutorialConfiguration>();
    // The shipped text holds only the list, so the switch still has its initial value.
    EXPECT_TRUE(section.AmmoTutorialActive);
    EXPECT_EQ(section.GetAmmosWithTutorial(),
              (std::vector<std::string>{"HomingTorpedo", "GuidedTorpedo", "HomingTorpedo"}));
    const struct {
        const char* id;
        int32_t freeAmount;
    } cases[] = {{"HomingTorpedo", 3}, {"GuidedTorpedo", 0}, {"homingtorpedo", -1}, {"", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const AmmoTutorialConfig* entry = section.GetFor(c.id);
        // A freeAmount of -1 in the table means that no entry is expected; 0 cannot serve for
        // that, because GuidedTorpedo really grants 0. HomingTorpedo must give 3, from its first
        // entry, not 9.
        if (c.freeAmount < 0) {
            EXPECT_EQ(entry, nullptr);
        } else {
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->FreeAmount, c.freeAmount);
        }
    }
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::AmmoTutorialConfiguration_test
