/*
 * Checks the continue offers first on a small table, then on the shipped one. The early tests
 * parse the table below and call the lookup directly, covering the choice of entry by losing
 * streak, the choice of offer by loss reason, the heal rule and the empty-table fallback. The
 * offer record is then tested for changes made after a lookup. The last test starts a
 * configuration testbed and reaches the same lookup through the provider interface, checking
 * relations between offers instead of exact numbers.
 */
#include "game/data/config/sections/economy/EgpEconomyConfiguration.h"

#include <gtest/gtest.h>

#include <string>

#include "game/data/config/sections/economy/EconomyConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"

namespace Pellan::PellanKeltaIntegration::Load::EgpEconomyConfiguration_test {
namespace {

using Game::LoseType;

// Lose counts 1, 2 and 3. Prices tell the entries apart: the lose count
// times 100, plus 1 for the NoHealthPoints offer, 2 for FriendlyShipHit, 4
// for All, 9 for TorpedoFinished; the premium offer costs ten times more.
const char* Table = R"({"Options": [
    {"lose_count": 1, "options": [
        {"lose_type": "NoHealthPoints", "basic": {"price": 101, "torpedo_reward": 3, "rv_enabled": true, "heal_percent": 40},
                                        "premium": {"price": 1010, "torpedo_reward": 6, "heal_percent": 80}},
        {"lose_type": "All", "basic": {"price": 104, "torpedo_reward": 2, "heal_percent": 55},
                             "premium": {"price": 1040, "torpedo_reward": 5}}]},
    {"lose_count": 2, "options": [
        {"lose_type": "TorpedoFinished", "basic": {"price": 209, "torpedo_reward": 4},
                                         "premium": {"price": 2090, "torpedo_reward": 8}},
        {"lose_type": "FriendlyShipHit", "basic": {"price": 202}, "premium": {"price": 2020}}]},
    {"lose_count": 3, "options": [
        {"lose_type": "NoHealthPoints", "basic": {"price": 301}, "premium": {"price": 3010}},
        {"lose_type": "All", "basic": {"price": 304}, "premium": {"price": 3040, "heal_percent": 30}},
        {"lose_type": "All", "basic": {"price": 999}, "premium": {"price": 9990}}]}]})";

// One lookup in the table and the offer it must give. The name becomes part of the test's name, so
// it may hold only characters gtest accepts there.
struct OptionCase {
    const char* name;
    EgpOptionType optionType;
    int32_t loseCount;
    LoseType loseType;
    EgpOptionConfig expected;
};

class EgpGetOption : public ::testing::TestWithParam<OptionCase> {};

TEST_P(EgpGetOption, FindsTheEntryTheReasonAndTheOffer) {
    EgpEconomyDeserialized economy;
    ASSERT_TRUE(kit::Json::Populate(Table, economy));
    // Opened after parsing, so the error count concerns the lookup: falling back to All, to the
    // first offer or to the last entry is normal and logs no error.
    kit::LogCapture log;
    const OptionCase& c = GetParam();
    EXPECT_EQ(economy.GetOption(c.optionType, c.loseCount, c.loseType), c.expected);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

// Expected values list price, ammunition, video flag and heal percent. A field left out of the
// JSON keeps the record's default, hence 100 percent in NeitherReasonNorAllTakesTheFirst, where
// the offer priced 209 names no heal_percent. Streak 0 takes the entry for 3, the last listed, not
// the nearest.
INSTANTIATE_TEST_SUITE_P(
    Cases, EgpGetOption,
    ::testing::Values(
        // A sunk vehicle is healed by the offer's configured share.
        OptionCase{"SunkHealsTheConfiguredShare", EgpOptionType::Basic, 1, LoseType::NoHealthPoints,
                   {101, 3, true, 40}},
        OptionCase{"PremiumOfTheSameEntry", EgpOptionType::Premium, 1, LoseType::NoHealthPoints, {1010, 6, false, 80}},
        // Any other reason heals nothing, whatever the offer says.
        OptionCase{"OtherReasonFallsToAllAndHealsNothing", EgpOptionType::Basic, 1, LoseType::FriendlyShipHit,
                   {104, 2, false, 0}},
        OptionCase{"ExactReason", EgpOptionType::Premium, 2, LoseType::TorpedoFinished, {2090, 8, false, 0}},
        // Neither the reason nor All: the entry's first offer.
        OptionCase{"NeitherReasonNorAllTakesTheFirst", EgpOptionType::Basic, 2, LoseType::NoHealthPoints,
                   {209, 4, false, 100}},
        // A losing streak no entry serves takes the last entry listed.
        OptionCase{"LongStreakTakesTheLastEntry", EgpOptionType::Basic, 7, LoseType::FriendlyShipHit,
                   {304, 0, false, 0}},
        OptionCase{"ZeroStreakTakesTheLastEntry", EgpOptionType::Premium, 0, LoseType::NoHealthPoints,
                   {3010, 0, false, 100}},
        OptionCase{"TheFirstAllWins", EgpOptionType::Premium, 3, LoseType::TorpedoFinished, {3040, 0, false, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EgpEconomyDeserialized, EmptyTablesAreLoggedAndOfferNothingForFree) {
    const struct {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"Options": []})", "no continue options are configured"},
        {R"({"Options": [{"lose_count": 1, "options": []}]})", "for lose count 1 are empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        EgpEconomyDeserialized economy;
        ASSERT_TRUE(kit::Json::Populate(c.json, economy));
        kit::LogCapture log;
        // With no offer to read, a sunk vehicle still gets the record's default of 100 percent,
        // while the torpedo loss below heals 0.
        EXPECT_EQ(economy.GetOption(EgpOptionType::Premium, 1, LoseType::NoHealthPoints),
                  (EgpOptionConfig{0, 0, false, 100}));
        EXPECT_EQ(economy.GetOption(EgpOptionType::Basic, 1, LoseType::TorpedoFinished),
                  (EgpOptionConfig{0, 0, false, 0}));
        // Each of the two lookups logs once; a repeated failure is not silenced.
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 2u);
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST(EgpOptionConfig, ChangingAnOfferLeavesTheTableAlone) {
    EgpEconomyDeserialized economy;
    ASSERT_TRUE(kit::Json::Populate(Table, economy));
    // The lose screen multiplies the ammunition for a shell-firing vehicle;
    // configuring it again must start from the table's value.
    for (int pass = 0; pass < 2; ++pass) {
        // The offer is fetched anew on each pass. Were it shared with the table, the second pass
        // would start from 7 and give 17 (7 × 2.5 = 17.5).
        EgpOptionConfig offer = economy.GetOption(EgpOptionType::Basic, 1, LoseType::NoHealthPoints);
        offer.MultiplyReward(2.5f);
        EXPECT_EQ(offer.TorpedoReward, 7) << "3 × 2.5 truncated";
    }
    // The conversion cuts toward zero on both sides: 3 × 1.9 = 5.7 gives 5, and -3 × 1.5 = -4.5
    // gives -4, not -5. The last row exceeds int32_t and is held at its maximum.
    const struct {
        int32_t reward;
        float factor;
        int32_t product;
    } products[] = {{3, 1.9f, 5}, {-3, 1.5f, -4}, {7, 0.0f, 0}, {1, 3.0e9f, 2147483647}};
    for (const auto& c : products) {
        EgpOptionConfig offer(0, c.reward, false, 100);
        offer.MultiplyReward(c.factor);
        EXPECT_EQ(offer.TorpedoReward, c.product) << c.reward << " × " << c.factor;
    }
    EgpOptionConfig offer;
    EXPECT_EQ(offer.HealPercent, 100);
    // The setter raises a negative reward to 0, while the constructor and MultiplyReward let one
    // through, as the -3 row shows.
    offer.SetTorpedoReward(-2);
    EXPECT_EQ(offer.TorpedoReward, 0);
    offer.SetTorpedoReward(9);
    EXPECT_EQ(offer.TorpedoReward, 9);
}

TEST(EgpEconomyConfiguration, ShipsOffersForEveryStreakAndTakesAbValues) {
    RemoteConfig::testing::ConfigTestbed bed;
    // The shipped table and the overriding variables are put in place before Start, and the
    // sections are read after it. Variables are given as text and arrive as bool and int32_t.
    testing::ShipDefault<EgpEconomyDeserialized>(bed);
    bed.SetVariable("EgpEconomyConfiguration", "EgpEconomyEnabled", "false");
    bed.SetVariable("EconomyConfiguration", "InitialFreeZeradov", "3");
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    EgpEconomyConfiguration& section = bed.Config().Get<EgpEconomyConfiguration>();
    EXPECT_FALSE(section.EgpEconomyEnabled);
    EXPECT_EQ(bed.Config().Get<EconomyConfiguration>().InitialFreeZeradov, 3);
    EXPECT_TRUE(bed.Config().Get<EconomyConfiguration>().PointResupplyFlowEnabled);
    IEgpOptionProvider& provider = section;
    // Streak 0 and long streaks may have no entry of their own; the last entry then has to satisfy
    // these checks too.
    for (int32_t streak = 0; streak < 6; ++streak) {
        for (LoseType reason : {LoseType::TorpedoFinished, LoseType::FriendlyShipHit, LoseType::NoHealthPoints}) {
            const EgpOptionConfig basic = provider.GetOption(EgpOptionType::Basic, streak, reason);
            const EgpOptionConfig premium = provider.GetOption(EgpOptionType::Premium, streak, reason);
            EXPECT_GT(basic.TorpedoReward, 0) << streak;
            EXPECT_GE(premium.TorpedoReward, basic.TorpedoReward) << streak;
            EXPECT_TRUE(basic.RvEnabled || basic.Price > 0) << "an offer is never free without a video";
            // Healing must be nonzero for a sunk vehicle and zero for the other reasons, so a
            // shipped heal_percent of 0 fails here when a sunk vehicle receives that offer.
            EXPECT_EQ(basic.HealPercent == 0, reason != LoseType::NoHealthPoints);
        }
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::EgpEconomyConfiguration_test
