/*
 * Checks port lookup, prices and income against small hand-made port lists, then against the
 * shipped one. The fixture ships a list as the section's default, sets overrides, starts the
 * testbed and hands back the live section. Expected numbers follow from the list in ThreePorts, so
 * changing it means working them out again.
 */
#include "game/data/config/sections/progression/PortsConfiguration.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "kit/core/Log.h"

namespace Pellan::PellanKeltaIntegration::Load::PortsConfiguration_test {
namespace {

// The uneven price lists exercise cutting and padding. The last two ports set the growth past the
// list: a step of 70 for the cap, 15 for hourly income, and 1000 as the base of later first
// prices.
const char* ThreePorts = R"({"Ports": [
    {"prefab_id": 0, "name_key": "port_a", "prices": [100, 200, 300], "income_cap": 100, "income_per_hour": 10},
    {"prefab_id": 1, "name_key": "port_b", "prices": [500], "income_cap": 150, "income_per_hour": 20},
    {"prefab_id": 2, "name_key": "port_c", "prices": [1000, 1200], "income_cap": 220, "income_per_hour": 35}]})";

class PortsSection : public ::testing::Test {
protected:
    // Defaults and variables must be in place before bed.Start(), which loads them. The returned
    // reference belongs to the testbed's configuration and must not outlive the fixture.
    PortsConfiguration& Start(const std::string& ports, const std::map<std::string, std::string>& variables = {}) {
        testing::ShipDefault<PortsConfigDeserialized>(bed, ports);
        for (const auto& [field, json] : variables) {
            bed.SetVariable("PortsConfiguration", field, json);
        }
        EXPECT_TRUE(bed.Start());
        return bed.Config().Get<PortsConfiguration>();
    }

    RemoteConfig::testing::ConfigTestbed bed;
};

TEST_F(PortsSection, ConfiguredPortsAreFoundByIndex) {
    PortsConfiguration& ports = Start(ThreePorts);
    const struct {
        int32_t index;
        const char* nameKey;
    } cases[] = {{-1, nullptr}, {0, "port_a"}, {2, "port_c"}, {3, nullptr}};
    for (const auto& c : cases) {
        // Starts out non-null, so the refused indices prove that TryGetPortAt clears the pointer
        // and does not just leave it alone.
        const PortConfig* port = &ports.GetDeserialized().Ports.front();
        EXPECT_EQ(ports.TryGetPortAt(c.index, port), c.nameKey != nullptr) << c.index;
        if (c.nameKey) {
            ASSERT_NE(port, nullptr);
            EXPECT_EQ(port->NameKey, c.nameKey);
        } else {
            EXPECT_EQ(port, nullptr) << "no port for a refused index";
        }
    }
}

// Index 10 lies eight steps past the last configured port: 220 + 8 x 70 = 780 for the cap and 35 +
// 8 x 15 = 155 per hour.
TEST_F(PortsSection, IncomeKeepsGrowingByTheLastStep) {
    PortsConfiguration& ports = Start(ThreePorts);
    const struct {
        int32_t index;
        int32_t cap;
        int32_t perHour;
    } cases[] = {{0, 100, 10}, {2, 220, 35}, {3, 290, 50}, {4, 360, 65}, {10, 780, 155}};
    for (const auto& c : cases) {
        EXPECT_EQ(ports.GetIncomeCap(c.index), c.cap) << c.index;
        EXPECT_EQ(ports.GetIncomePerHour(c.index), c.perHour) << c.index;
    }
}

TEST_F(PortsSection, ConfiguredPricesAreCutOrPaddedWithTheLastPrice) {
    PortsConfiguration& ports = Start(ThreePorts);
    EXPECT_EQ(ports.GetBuildingPrices(0, 2), (std::vector<int32_t>{100, 200}));
    EXPECT_EQ(ports.GetBuildingPrices(0, 5), (std::vector<int32_t>{100, 200, 300, 300, 300}));
    EXPECT_EQ(ports.GetBuildingPrices(1, 3), (std::vector<int32_t>{500, 500, 500}));
    EXPECT_EQ(ports.GetBuildingPrices(2, 0), std::vector<int32_t>{});
}

// The name becomes part of the generated test's name, so GoogleTest accepts only letters, digits
// and underscores in it, and no two cases may share one.
struct PastListCase {
    const char* name;
    std::map<std::string, std::string> variables;
    int32_t portIndex;
    std::vector<int32_t> prices;
};

class PricesPastTheList : public PortsSection, public ::testing::WithParamInterface<PastListCase> {};

TEST_P(PricesPastTheList, GrowPerPortAndPerBuildingInTens) {
    const PastListCase& c = GetParam();
    PortsConfiguration& ports = Start(ThreePorts, c.variables);
    // The length of the expected list doubles as the building count asked for.
    EXPECT_EQ(ports.GetBuildingPrices(c.portIndex, static_cast<int32_t>(c.prices.size())), c.prices);
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PricesPastTheList,
    ::testing::Values(
        // 1.3 x 1000, then 1.1 x each: 1430, and 1573 -> 1570.
        PastListCase{"OnePortOn", {}, 3, {1300, 1430, 1570}},
        // 1.3^3 x 1000 = 2197 -> 2200.
        PastListCase{"ThreePortsOn", {}, 5, {2200}},
        PastListCase{"CappedFirstPrice", {{"MaxFirstBuildingPrice", "2000"}}, 5, {2000, 2200}},
        PastListCase{"TenPercentOfAThousand", {{"MaxFirstBuildingPrice", "1000"}}, 5, {1000, 1100}},
        // 1375 is 137.5 tens, which rounds to 138.
        PastListCase{"HalfTensRoundToEven", {{"MaxFirstBuildingPrice", "1250"}}, 5, {1250, 1380}},
        PastListCase{"OwnMultipliers",
                     {{"PortPriceMultiplier", "2"}, {"BuildingPriceMultiplier", "1.5"}},
                     4,
                     {4000, 6000, 9000}}),
    [](const ::testing::TestParamInfo<PastListCase>& info) { return std::string(info.param.name); });

// With no ports there is no price to grow from, so the overridden maximum 5000 is the first price
// and 1.1 x 5000 = 5500 follows. Income has no such fallback: it is 0 and logs an error.
TEST_F(PortsSection, ShortListsFallBackToTheMaximumFirstPrice) {
    kit::LogCapture log;
    PortsConfiguration& none = Start(R"({"Ports": []})", {{"MaxFirstBuildingPrice", "5000"}});
    EXPECT_EQ(none.GetBuildingPrices(0, 2), (std::vector<int32_t>{5000, 5500}));
    EXPECT_EQ(none.GetIncomeCap(0), 0);
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "There is no income cap for port 0: no ports are configured; it is 0"));
}

// Covers both ways of reaching a port without prices: index 0 is configured but empty, and index 1
// lies past a list whose last port is empty. Both start at the maximum, 800.
TEST_F(PortsSection, OnePortOrAPortWithoutPricesStaysUsable) {
    kit::LogCapture log;
    PortsConfiguration& ports = Start(R"({"Ports": [{"prices": [], "income_cap": 400, "income_per_hour": 40}]})",
                                      {{"MaxFirstBuildingPrice", "800"}});
    EXPECT_EQ(ports.GetIncomeCap(5), 400) << "a single port has no step to repeat";
    EXPECT_EQ(ports.GetBuildingPrices(0, 2), (std::vector<int32_t>{800, 880})) << "never free";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Port 0 has no prices; its buildings cost 800 and up"));
    EXPECT_EQ(ports.GetBuildingPrices(1, 1), (std::vector<int32_t>{800})) << "past a port without prices";
}

TEST_F(PortsSection, FarOffPortsSaturateInsteadOfWrapping) {
    // The raised cap lets the first price reach 2000000000, so the next step, about 2200000000,
    // already passes the int32_t limit and has to saturate.
    PortsConfiguration& ports = Start(ThreePorts, {{"MaxFirstBuildingPrice", "2000000000"}});
    const std::vector<int32_t> prices = ports.GetBuildingPrices(200, 40);
    for (size_t i = 1; i < prices.size(); ++i) {
        EXPECT_GE(prices[i], prices[i - 1]) << i;
    }
    EXPECT_EQ(prices.back(), 2147483647);
    // The largest index multiplies the step of 70 by more than two billion; a wrapped product
    // could come out negative.
    EXPECT_GT(ports.GetIncomeCap(2147483647), 0);
}

TEST(PortsConfiguration, ShippedPortsGetDearerPortByPort) {
    RemoteConfig::testing::ConfigTestbed bed;
    testing::ShipDefault<PortsConfigDeserialized>(bed);
    // Capturing starts before bed.Start(), so the final count covers errors from loading as well
    // as from the price and income calls.
    kit::LogCapture log;
    ASSERT_TRUE(bed.Start());
    PortsConfiguration& ports = bed.Config().Get<PortsConfiguration>();
    EXPECT_TRUE(ports.PortsOn);
    EXPECT_EQ(ports.PortsStartLevel, 3);
    EXPECT_EQ(ports.PortsMaxLevel, 25);
    ASSERT_GE(ports.GetDeserialized().Ports.size(), 2u);
    // Starts at 1 because each cap is compared with the one before it. The range runs up to
    // PortsMaxLevel, so it takes in configured ports and any extrapolated ones the game can offer.
    for (int32_t index = 1; index < ports.PortsMaxLevel; ++index) {
        EXPECT_GT(ports.GetBuildingPrices(index, 1)[0], 0) << index;
        EXPECT_GE(ports.GetIncomeCap(index), ports.GetIncomeCap(index - 1)) << index;
    }
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
}

} // namespace
} // namespace Pellan::PellanKeltaIntegration::Load::PortsConfiguration_test
