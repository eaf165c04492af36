/*
 * Runs the currency container against a real signal bus and recorded analytics, so each change can
 * be checked in three places: the balance, the signal and the report. Two tables cover the edges
 * of Add and Spend, and the other tests cover refused types, a missing placement, loading and
 * damaged text. Each case sets its balance directly through Start and then makes one call. The
 * analytics record keeps growing within a test, so the tables compare its size before and after
 * the call.
 */
#include "game/data/player/CurrencyData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/core/flow/types/GameFlowSignals.h"
#include "game/data/player/testing/RecordedTransactions.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Data::CurrencyData_test {
namespace {

using Pellan::PellanKeltaIntegration::AnalyticsPlacement;
using Pellan::PellanKeltaIntegration::Placement;
using testing::Transaction;

constexpr int64_t Max = std::numeric_limits<int64_t>::max();

// A currency container on a signal bus that records every change it
// announces, with the analytics recorded beside it.
class Currencies : public ::testing::Test {
protected:
    Currencies() {
        // The signal is declared before anything subscribes to it or fires it.
        bus.DeclareSignal<Core::CurrencyChangedSignal>();
        subscription = bus.Subscribe<Core::CurrencyChangedSignal>(
            [this](const Core::CurrencyChangedSignal& signal) { signals.push_back(signal); });
        // There is no manager, so reports use level 0, and Inject is not called, so the mission
        // progression is asked for with a null container.
        currencies.UseServices(nullptr, &bus);
    }

    // Sets a starting balance without a trace.
    void Start(CurrencyType t, int64_t balance) {
        // Writing the property bypasses Add, so nothing is signalled or reported; the clear
        // removes what an earlier case left behind.
        currencies.GetProperty(t).SetValue(balance);
        signals.clear();
    }

    const AnalyticsPlacement shop{Placement::shop};
    testing::RecordedTransactions analytics;
    // Members are destroyed in reverse order, so the container and the subscription both go before
    // the bus they use.
    kit::SignalBus bus;
    kit::Disposable subscription;
    std::vector<Core::CurrencyChangedSignal> signals;
    CurrencyData currencies;
};

// One row of the Add table. A row without a diff expects silence from both signal and analytics;
// one with a diff but reported false expects the signal alone.
struct AddCase {
    const char* name;
    int64_t balance;
    int64_t amount;
    int64_t expected;
    // The change announced and reported; none when nothing happens.
    std::optional<int64_t> diff;
    // False when the balance is too large for the analytics.
    bool reported;
};

TEST_F(Currencies, AddAtTheEdges) {
    // The limit rows start at 2147483640: adding 6 gives 2147483646, the last balance reported,
    // and adding 7 passes it. In the final row the maximum plus the smallest value is -1, which
    // does not overflow but stops at 0, so the change is minus the maximum.
    const AddCase cases[] = {
        {"a plain gain", 10, 5, 15, 5, true},
        {"zero does nothing", 10, 0, 10, std::nullopt, false},
        {"a negative amount lowers the balance", 10, -4, 6, -4, true},
        {"exactly the balance taken away", 10, -10, 0, -10, true},
        {"more than the balance stops at 0", 10, -15, 0, -10, true},
        {"nothing below an empty balance", 0, -1, 0, std::nullopt, false},
        {"the largest reported balance", 2147483640, 6, 2147483646, 6, true},
        {"one above is not reported", 2147483640, 7, 2147483647, 7, false},
        {"an overflow stops at the maximum", Max - 1, 5, Max, 1, false},
        {"nothing above the maximum", Max, 1, Max, std::nullopt, false},
        {"the smallest amount from the maximum", Max, std::numeric_limits<int64_t>::min(), 0, -Max, true},
    };
    for (const AddCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(CurrencyType::Zeradov, c.balance);
        const size_t sentBefore = analytics.Sent().size();
        currencies.Add(CurrencyType::Zeradov, c.amount, shop);
        EXPECT_EQ(currencies.GetAmount(CurrencyType::Zeradov), c.expected);
        EXPECT_EQ(currencies.Zeradov(), c.expected);
        if (!c.diff) {
            EXPECT_TRUE(signals.empty());
            EXPECT_EQ(analytics.Sent().size(), sentBefore);
            continue;
        }
        ASSERT_EQ(signals.size(), 1u);
        EXPECT_EQ(signals[0].CurrencyType, CurrencyType::Zeradov);
        EXPECT_EQ(signals[0].FinalValue, c.expected);
        EXPECT_EQ(signals[0].Diff, *c.diff);
        // Holds only if the signal carries the bounded change: for 10 and -15 the final 0 and the
        // difference -10 lead back to 10, while -15 would not.
        EXPECT_EQ(signals[0].PrevValue(), c.balance);
        if (!c.reported) {
            EXPECT_EQ(analytics.Sent().size(), sentBefore);
            continue;
        }
        ASSERT_EQ(analytics.Sent().size(), sentBefore + 1);
        // Only the lower bound is needed. A reported gain cannot exceed the reported balance, at
        // most 2147483646, but the final row loses far more than 32 bits hold.
        const int32_t units = static_cast<int32_t>(
            std::max<int64_t>(*c.diff, std::numeric_limits<int32_t>::min()));
        // As a float, 2147483646 rounds to 2147483648, so the expected numbers are cast too, and
        // the comparison is no finer than that.
        EXPECT_EQ(analytics.Sent().back(), (Transaction{"zeradov", "In", static_cast<float>(units),
                                                        static_cast<float>(c.expected), "shop", "0"}));
    }
}

// One row of the Spend table; a refused row expects the starting balance back.
struct SpendCase {
    const char* name;
    int64_t balance;
    int64_t amount;
    bool spent;
    int64_t expected;
};

TEST_F(Currencies, SpendAtTheEdges) {
    // The rows of 10 and 11 against a balance of 10 fix the comparison: equal is allowed, one more
    // is not.
    const SpendCase cases[] = {
        {"a part of the balance", 10, 3, true, 7},
        {"exactly the balance", 10, 10, true, 0},
        {"one more than the balance", 10, 11, false, 10},
        {"zero", 10, 0, false, 10},
        // Spending a negative amount would raise the balance past every check.
        {"a negative amount", 10, -5, false, 10},
        {"from an empty balance", 0, 1, false, 0},
        {"all of the maximum", Max, Max, true, 0},
    };
    for (const SpendCase& c : cases) {
        SCOPED_TRACE(c.name);
        Start(CurrencyType::GoldHammers, c.balance);
        const size_t sentBefore = analytics.Sent().size();
        EXPECT_EQ(currencies.Spend(CurrencyType::GoldHammers, c.amount, shop), c.spent);
        EXPECT_EQ(currencies.GoldHammers(), c.expected);
        if (!c.spent) {
            EXPECT_TRUE(signals.empty());
            EXPECT_EQ(analytics.Sent().size(), sentBefore);
            continue;
        }
        ASSERT_EQ(signals.size(), 1u);
        EXPECT_EQ(signals[0].FinalValue, c.expected);
        EXPECT_EQ(signals[0].Diff, -c.amount);
        ASSERT_EQ(analytics.Sent().size(), sentBefore + 1);
        // Item, direction and balance are compared but not the units, which in the last row exceed
        // 32 bits and arrive cut down.
        const Transaction sent = analytics.Sent().back();
        EXPECT_EQ(sent.Item, "gold_hammers");
        EXPECT_EQ(sent.TransactionType, "Out");
        EXPECT_EQ(sent.Balance, static_cast<float>(c.expected));
    }
}

TEST_F(Currencies, CanSpendComparesWithTheBalance) {
    Start(CurrencyType::Key, 3);
    EXPECT_TRUE(currencies.CanSpend(CurrencyType::Key, 3));
    EXPECT_FALSE(currencies.CanSpend(CurrencyType::Key, 4));
    // An amount of 0 counts as affordable here, while the Spend table expects the same amount to
    // be refused.
    EXPECT_TRUE(currencies.CanSpend(CurrencyType::Key, 0));
}

TEST_F(Currencies, SpendCarriesTheCallersContext) {
    Start(CurrencyType::UpgradePoints, 100);
    // 40 of 100 leaves 60; the report below shows the 40 as positive, with "Out" giving the
    // direction.
    ASSERT_TRUE(currencies.Spend(CurrencyType::UpgradePoints, 40, shop,
                                 Pellan::PellanKeltaIntegration::AnalyticsDictionary{
                                     {"offer", std::string("spring")}}));
    EXPECT_EQ(analytics.Sent().back(), (Transaction{"upgrade_points", "Out", 40.0f, 60.0f, "shop", "0"}));
    const backends::AnalyticsValue* offer = analytics.Last().Find("offer");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(std::get<std::string>(*offer), "spring");
}

TEST_F(Currencies, RankPointsAndUnknownValuesAreRefusedBeforeAnythingChanges) {
    // RankPoints has a case of its own that leads to the throw, whereas 42 matches no case; both
    // must end the same way.
    for (const CurrencyType t : {CurrencyType::RankPoints, static_cast<CurrencyType>(42)}) {
        SCOPED_TRACE(static_cast<int>(t));
        EXPECT_THROW(currencies.GetProperty(t), std::out_of_range);
        EXPECT_THROW(static_cast<void>(currencies.GetReactiveAmount(t)), std::out_of_range);
        EXPECT_THROW(static_cast<void>(currencies.GetAmount(t)), std::out_of_range);
        EXPECT_THROW(static_cast<void>(currencies.CanSpend(t, 1)), std::out_of_range);
        EXPECT_THROW(currencies.Add(t, 5, shop), std::out_of_range);
        // For a held currency an amount of 0 just returns false, so a throw here shows that the
        // type is checked before the amount.
        EXPECT_THROW(static_cast<void>(currencies.Spend(t, 0, shop)), std::out_of_range);
    }
    // EXPECT_THROW looks only at the exception's type, so the message is examined by catching it
    // here.
    try {
        currencies.Add(CurrencyType::RankPoints, 1, shop);
        FAIL() << "RankPoints has no balance";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("Parameter name: t"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("RankPoints"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(signals.empty());
    EXPECT_TRUE(analytics.Sent().empty());
    // Every balance is still 0 after all the refused calls, and rank points have no key in the
    // saved text.
    EXPECT_EQ(kit::Json::Serialize(currencies),
              R"({"upgrade_points":0,"gold_hammers":0,"zeradov":0,"map_fuel":0,"key":0})");
}

TEST_F(Currencies, AMissingPlacementIsAnErrorButTheChangeStands) {
    kit::LogCapture log;
    // An empty placement has the type none, which is logged as an error without holding back the
    // balance or the report.
    currencies.Add(CurrencyType::MapFuel, 2, AnalyticsPlacement{});
    EXPECT_EQ(currencies.MapFuel(), 2);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Currency transaction with missing placement MapFuel"));
    ASSERT_EQ(analytics.Sent().size(), 1u);
    EXPECT_EQ(analytics.Sent()[0], (Transaction{"fuel", "In", 2.0f, 2.0f, "none", "0"}));
}

TEST_F(Currencies, LoadingKeepsTheReactiveValuesSubscribersListenTo) {
    std::vector<int64_t> seen;
    // Subscribing delivers the current balance at once, which is the 0 expected first in the list.
    kit::Disposable watch = currencies.GetReactiveAmount(CurrencyType::GoldHammers).Subscribe([&](int64_t value) {
        seen.push_back(value);
    });
    kit::LogCapture log;
    ASSERT_TRUE(kit::Json::Populate(
        R"({"upgrade_points": 12, "gold_hammers": 9000000000, "zeradov": -3, "map_fuel": 4, "key": 1})", currencies,
        {"CurrencyData"}));
    // Populate stores the -3 as it stands; the repair and its log line come from this call.
    currencies.OnLoaded();
    // The second value arrives only if loading writes into the existing property; a replaced one
    // would leave this subscriber behind. 9000000000 also needs more than 32 bits, so a narrowed
    // balance would show.
    EXPECT_EQ(seen, (std::vector<int64_t>{0, 9000000000}));
    EXPECT_EQ(currencies.UpgradePoints(), 12);
    EXPECT_EQ(currencies.Zeradov(), 0) << "a stored balance below 0 is repaired";
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "the stored balance of Zeradov was -3"));
    EXPECT_TRUE(currencies.IsDirty());
    currencies.OnAfterSave(true);
    EXPECT_TRUE(currencies.IsDirty()) << "written at every save";
    EXPECT_EQ(kit::Json::Serialize(currencies),
              R"({"upgrade_points":12,"gold_hammers":9000000000,"zeradov":0,"map_fuel":4,"key":1})");
}

TEST_F(Currencies, ADamagedSaveLosesNoBalance) {
    Start(CurrencyType::GoldHammers, 250);
    kit::LogCapture log;
    // The text breaks off after a complete gold_hammers value of 0, so the 250 below shows that
    // even values read before the break are not applied.
    EXPECT_FALSE(kit::Json::Populate(R"({"gold_hammers": 0, "zeradov": )", currencies, {"CurrencyData"}));
    EXPECT_EQ(currencies.GoldHammers(), 250) << "a damaged text leaves every balance as it was";
    EXPECT_GE(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_TRUE(signals.empty());
}

} // namespace
} // namespace Game::Data::CurrencyData_test
