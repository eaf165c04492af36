/*
 * Checks the heal percentage with and without an override, and compares the raid's continue offers
 * with those of the regular economy section.
 */
#include "game/data/config/sections/events/RaidEventConfiguration.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/data/config/sections/economy/EgpEconomyConfiguration.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::RaidEventConfiguration_test {
namespace {

using RemoteConfig::testing::ConfigTestbed;

// Copies the shipped economy table into the test bed byte for byte. If the file cannot be opened
// nothing is written, and the offers are compared without it.
void WriteShippedEconomy(ConfigTestbed& bed) {
    const std::string name = "Configs/Pellan.PellanKeltaIntegration.Load.EgpEconomyDeserialized.json";
    std::ifstream in(std::filesystem::path(PK_ASSETS_DIR) / name, std::ios::binary);
    if (in) {
        bed.WriteAsset(name, std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }
}

TEST(RaidEventConfiguration, ItsHealPercentIsAnABValue) {
    ConfigTestbed bed;
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.Config().Get<RaidEventConfiguration>().MenuHealPercent, 10);
    // The new value is expected only after a second start, and the section is fetched again rather
    // than kept from before.
    bed.SetVariable("RaidEventConfiguration", "MenuHealPercent", "25");
    ASSERT_TRUE(bed.Start());
    EXPECT_EQ(bed.Config().Get<RaidEventConfiguration>().MenuHealPercent, 25);
}

TEST(RaidEventConfiguration, ALostRaidLevelIsOfferedTheRegularContinuesAndSaysItStandsIn) {
    ConfigTestbed bed;
    WriteShippedEconomy(bed);
    ASSERT_TRUE(bed.Start());
    kit::LogCapture log;
    RaidEventConfiguration& raid = bed.Config().Get<RaidEventConfiguration>();
    EgpEconomyConfiguration& regular = bed.Config().Get<EgpEconomyConfiguration>();
    // Asking through the interface checks the path a caller takes that knows only
    // IEgpOptionProvider.
    IEgpOptionProvider& provider = raid;
    // Two types, three streaks and two ways to lose make 12 combinations, each of which must give
    // equal offers on both sides.
    for (EgpOptionType type : {EgpOptionType::Basic, EgpOptionType::Premium}) {
        for (int32_t streak : {1, 2, 5}) {
            for (Game::LoseType lose : {Game::LoseType::TorpedoFinished, Game::LoseType::NoHealthPoints}) {
                EXPECT_EQ(provider.GetOption(type, streak, lose), regular.GetOption(type, streak, lose))
                    << static_cast<int>(type) << " " << streak << " " << static_cast<int>(lose);
            }
        }
    }
    // Twelve raid offers were asked for, yet the message may appear a single time.
    EXPECT_EQ(log.CountContaining("RaidEventConfiguration is a stand-in"), 1u);
    EXPECT_EQ(raid.GetDeserialized().ScoreConfig.ShipDestroyed, 0) << "no raid score table is shipped";
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::RaidEventConfiguration_test
