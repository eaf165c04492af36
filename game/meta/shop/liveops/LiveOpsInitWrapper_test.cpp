/*
 * Drives LiveOpsInitWrapper against a test server and client held by LiveOpsRig, and checks what
 * the game can see of it: when start-up finishes, which shop variant the player gets, and what the
 * profile and the inventory hold. A test usually starts the rig and waits, changes the game's data
 * or calls the wrapper, lets the rig settle so that calls under way are answered, and then
 * compares the client's state with the game's. Expectations on client data need that settle step,
 * as the answers come later than the calls. Each test or table case builds its own rig, so no
 * player state passes between them.
 */
#include "game/meta/shop/liveops/LiveOpsInitWrapper.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "backends/liveops/LiveOpsAbTest.h"
#include "game/data/config/sections/fleet/FleetConfiguration.h"
#include "game/meta/shop/liveops/LiveOpsModels.h"
#include "game/meta/shop/liveops/testing/LiveOpsRig.h"
#include "game/online/analytics/types/AnalyticsPlacement.h"
#include "kit/core/Log.h"

namespace Game::Meta::Shop::LiveOpsInitWrapper_test {
namespace {

using Data::CurrencyType;
using Rig = testing::LiveOpsRig;

// A value-initialised placement is enough, because the tests look at balances and not at where a
// change came from.
Pellan::PellanKeltaIntegration::AnalyticsPlacement Placement() {
    return {};
}

// The newline after each message keeps a text search from matching across the end of one message
// and the start of the next.
std::string AllText(const kit::LogCapture& log) {
    std::string text;
    for (const kit::LogEntry& entry : log.Entries()) {
        text += entry.message + "\n";
    }
    return text;
}

// Gives -1 when the player is not in the shop test, so a missing entry cannot be taken for variant
// 0. Entries whose test is null are passed over before the id is read.
int VariantOf(backends::LiveOpsClient& client) {
    for (const auto& test : client.PlayerAbTests()) {
        if (test.test && test.test->Id() == LiveOpsInitWrapper::MAIN_AB_TEST) {
            return test.variantIndex;
        }
    }
    return -1;
}

// Start-up finishes once the service answers, whatever the answer, and at
// once when the service runs already; a silent one holds it until the
// client's start gives up.
TEST(LiveOpsInitWrapper, StartUpFinishesOnEveryAnswerOfTheService) {
    struct Case {
        const char* what;
        bool noService;
        bool silent;
        const char* logged;
    };
    const Case cases[] = {
        {"the service answers", false, false, "LiveOps ready: success = True, deploy version = 1"},
        {"no service to reach: a failed ready finishes all the same", true, false, "ERR NotConfigured - "},
        {"a silent service: finished at the client's time-out", false, true, "ERR Timeout - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        ASSERT_TRUE(rig.serverStarted);
        if (c.noService) {
            rig.Configure("");
        }
        // The hold is set before Start, so the very first call of the start already goes
        // unanswered in the silent case.
        rig.server->HoldCalls(c.silent);
        // Capturing begins before Start, so lines written inside Start itself are caught too.
        kit::LogCapture log;
        LiveOpsInitWrapper& wrapper = rig.Start();
        if (c.silent) {
            rig.rig->Step(60);
            EXPECT_FALSE(wrapper.InitFinished()) << "nothing but the answer finishes it";
        }
        ASSERT_TRUE(rig.PumpUntil([&] { return wrapper.InitFinished(); }));
        EXPECT_TRUE(log.Contains(c.logged)) << AllText(log);
        // Searching for an empty string succeeds at position 0, which would fail the check when
        // the client has no user id yet. A control character is searched for instead in that case.
        EXPECT_EQ(AllText(log).find(rig.Client().UserId().empty() ? "\x01" : rig.Client().UserId()), std::string::npos)
            << "the player's id is never logged";
        rig.server->HoldCalls(false);
    }
}

TEST(LiveOpsInitWrapper, AServiceRunningAlreadyIsNotStartedAgain) {
    Rig rig;
    ASSERT_TRUE(rig.StartAndWait());
    const std::string user = rig.Client().UserId();
    // The game reloads: a new project container, the same client.
    rig.wrapper.reset();
    // Opened only after the first start, so that start's own ready line is not taken for a second
    // one.
    kit::LogCapture log;
    // No pumping follows this call, so InitFinished can only be true if the wrapper finished
    // within Start.
    LiveOpsInitWrapper& again = rig.Start();
    EXPECT_TRUE(again.InitFinished()) << "at once";
    EXPECT_FALSE(rig.Client().IsStarting());
    EXPECT_FALSE(log.Contains("LiveOps ready")) << "no second start";
    EXPECT_EQ(rig.Client().UserId(), user);
}

// The shop test's variant follows the live-ops switch for a new player; a
// player already in the test keeps the variant, whatever the switch says now.
TEST(LiveOpsInitWrapper, TheShopTestsVariantIsChosenOnceByTheSwitch) {
    struct Case {
        const char* what;
        int alreadyIn; // -1: not in the test yet
        bool enabled;
        int variant;
        bool useLiveOpsShop;
    };
    const Case cases[] = {
        {"switch off: the own shop", -1, false, 0, false},
        {"switch on: the live-ops shop", -1, true, 1, true},
        {"in the test already: the old variant stays, the profile is not rewritten", 0, true, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig;
        ASSERT_TRUE(rig.StartAndWait());
        // The player joins the test through the client, not through the wrapper, and the settle
        // lets that entry arrive before LaunchABTest looks for it.
        if (c.alreadyIn >= 0) {
            const auto* test = rig.Client().Find<backends::LiveOpsAbTest>(LiveOpsInitWrapper::MAIN_AB_TEST);
            ASSERT_NE(test, nullptr);
            rig.Client().StartAbTest(*test, c.alreadyIn);
            ASSERT_TRUE(rig.Settle());
        }
        // In the third case the switch is on while the player holds variant 0. Choosing again
        // would give variant 1 and UseLiveOpsShop true, so the expected 0 and false show that the
        // old choice was kept.
        rig.Section().Enabled = c.enabled;
        rig.wrapper->LaunchABTest();
        ASSERT_TRUE(rig.Settle());
        EXPECT_EQ(VariantOf(rig.Client()), c.variant);
        EXPECT_EQ(rig.Profile().Info.UseLiveOpsShop, c.useLiveOpsShop);
    }
}

// The four numbers differ from one another, so two fields swapped in the copy would show up. The
// fleet flag is compared with the configuration itself, not with a fixed value.
TEST(LiveOpsInitWrapper, SynchPlayerDataCopiesThePlayersFacts) {
    Rig rig;
    ASSERT_TRUE(rig.StartAndWait());
    rig.rank.rank = 7;
    rig.league.league = 3;
    rig.progressData.SetLevel(42);
    rig.progressData.SetChapterIndex(4);
    rig.wrapper->SynchPlayerData();
    ASSERT_TRUE(rig.Settle());
    const PlayerData& data = rig.Profile().Data;
    EXPECT_EQ(data.Rank, 7);
    EXPECT_EQ(data.Level, 42);
    EXPECT_EQ(data.Chapter, 4);
    EXPECT_EQ(data.League, 3);
    EXPECT_EQ(data.FleetUnlocked,
              rig.rig->bed.Config().Get<Pellan::PellanKeltaIntegration::Load::FleetConfiguration>().IsUnlocked());
}

// Pairs a currency with its profile field; note that Key is kept in Keys. The -1 for a type
// without a field cannot equal a balance of zero or more.
int32_t ProfileField(const Shop::Currencies& currencies, CurrencyType type) {
    switch (type) {
    case CurrencyType::UpgradePoints:
        return currencies.UpgradePoints;
    case CurrencyType::GoldHammers:
        return currencies.GoldHammers;
    case CurrencyType::Zeradov:
        return currencies.Zeradov;
    case CurrencyType::MapFuel:
        return currencies.MapFuel;
    case CurrencyType::Key:
        return currencies.Keys;
    case CurrencyType::RankPoints:
        return currencies.RankPoints;
    }
    return -1;
}

// The length is repeated in the test below, as the modulus 5 and as the expected size of
// Currencies(). A currency added here needs both changed.
constexpr CurrencyType Mirrored[] = {CurrencyType::UpgradePoints, CurrencyType::GoldHammers, CurrencyType::Zeradov,
                                     CurrencyType::MapFuel, CurrencyType::Key};

// After any sequence of gains and spends each inventory holds the balance and
// the profile shows it; the initial alignment removes and adds what differs.
TEST(LiveOpsInitWrapper, TheInventoryAndTheProfileFollowEveryBalance) {
    Rig rig;
    ASSERT_TRUE(rig.StartAndWait());
    ASSERT_EQ(rig.wrapper->Currencies().size(), 5u) << "every mirrored currency has its item";
    EXPECT_EQ(rig.wrapper->Currencies().count(CurrencyType::RankPoints), 0u);
    Data::CurrencyData& currency = rig.rig->currency;
    // The fixed seed gives the same sequence on each run, so a failure can be repeated.
    std::mt19937 random(1313);
    for (int step = 0; step < 40; ++step) {
        const CurrencyType type = Mirrored[random() % 5];
        const int64_t balance = currency.GetAmount(type);
        // Amounts run from 1 to 50: a remainder of 0 gives 1 and a remainder of 49 gives 50.
        const int64_t amount = static_cast<int64_t>(random() % 50) + 1;
        // About one step in three tries to spend. When the balance is too small the step adds
        // instead, so Spend is never asked for more than there is.
        if (random() % 3 == 0 && balance >= amount) {
            ASSERT_TRUE(currency.Spend(type, amount, Placement()));
        } else {
            currency.Add(type, amount, Placement());
        }
        // Settles after steps 0, 7, 14, 21, 28 and 35 only, so in between several changes pile up
        // before the client's answers are handled.
        if (step % 7 == 0) {
            ASSERT_TRUE(rig.Settle());
        }
    }
    ASSERT_TRUE(rig.Settle());
    const Shop::Currencies& profile = rig.Profile().Currencies;
    for (CurrencyType type : Mirrored) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_EQ(rig.Inventory(type), currency.GetAmount(type));
        EXPECT_EQ(ProfileField(profile, type), currency.GetAmount(type));
    }
    EXPECT_EQ(profile.RankPoints, 0) << "rank points are never mirrored";

    // A second initialised callback replaces the watchers: the balance the
    // inventory lost meanwhile is put back once, and changes still follow.
    const auto& item = *rig.wrapper->Currencies().at(CurrencyType::GoldHammers);
    // Empties the inventory without touching the game's balance, which leaves a difference for the
    // next alignment to repair. The two invokes follow with no settle between them, so the second
    // run starts while the first may still await its answer.
    rig.Client().RemoveItems(item, rig.Client().InventoryAmount(item));
    rig.wrapper->Events().onSmartObjectsInitializedEvent.Invoke();
    rig.wrapper->Events().onSmartObjectsInitializedEvent.Invoke();
    ASSERT_TRUE(rig.Settle());
    currency.Add(CurrencyType::GoldHammers, 5, Placement());
    ASSERT_TRUE(rig.Settle());
    EXPECT_EQ(rig.Inventory(CurrencyType::GoldHammers), currency.GetAmount(CurrencyType::GoldHammers));
}

// A 64-bit balance past the profile's 32 bits stands at the 32-bit maximum
// (its low bits would read as a small or negative amount), logged once.
TEST(LiveOpsInitWrapper, ABalancePastThirtyTwoBitsStandsAtTheMaximum) {
    Rig rig;
    ASSERT_TRUE(rig.StartAndWait());
    kit::LogCapture log;
    // This is 4294967301, whose low 32 bits are just 5; a plain cast would show the player with 5.
    const int64_t huge = (int64_t{1} << 32) + 5;
    rig.rig->currency.Add(CurrencyType::Zeradov, huge, Placement());
    // The balance is still out of range after this second change, so the amount is clamped again
    // and the count of one proves that the log line is not repeated.
    rig.rig->currency.Add(CurrencyType::Zeradov, 1, Placement());
    ASSERT_TRUE(rig.Settle());
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(rig.Profile().Currencies.Zeradov, Max);
    EXPECT_EQ(rig.Inventory(CurrencyType::Zeradov), Max);
    EXPECT_EQ(log.CountContaining("outside the 32-bit range"), 1u) << AllText(log);
}

} // namespace
} // namespace Game::Meta::Shop::LiveOpsInitWrapper_test
