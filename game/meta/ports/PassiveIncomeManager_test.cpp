/*
 * Drives a real manager, ports, config and notification handler with a clock moved by hand and a
 * notification service that only records. The fixture wires them together but leaves the ports
 * without player data until a test calls Ready, so the state before that can be tested too. Tests
 * then set the storage, move the clock, call the manager or fire its signal, and read back the
 * amount, the stamp, the values heard and the notifications. The last test stands apart from the
 * fixture and covers the saved form of the storage.
 */
#include "game/meta/ports/PassiveIncomeManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/flow/MetaSignals.h"
#include "game/core/services/notifications/INotificationHandler.h"
#include "game/core/types/CurrencyType.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/config/sections/progression/PassiveIncomeConfiguration.h"
#include "game/data/config/sections/progression/PortsConfiguration.h"
#include "game/data/config/sections/testing/ShippedDefaults.h"
#include "game/data/config/testing/ConfigTestbed.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/PassiveIncomeDataContainer.h"
#include "game/data/player/PortData.h"
#include "game/data/player/testing/RecordedTransactions.h"
#include "game/meta/ports/PassiveIncomeNotificationHandler.h"
#include "game/meta/ports/PortsManager.h"
#include "kit/core/Log.h"
#include "kit/json/Json.h"
#include "kit/signals/SignalBus.h"

namespace Game::Meta::PassiveIncomeManager_test {
namespace {

namespace Load = Pellan::PellanKeltaIntegration::Load;

// Time stands still unless a test moves it, so the elapsed seconds are exact and can be compared
// without a tolerance.
struct Clock final : Online::ITimeProvider {
    kit::DateTime UtcNow() const override { return now; }
    kit::DateTime now{2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc};
};

// What was scheduled and cancelled, in order.
struct Notifications final : Core::INotificationHandler {
    bool AreNotificationsEnabled() const override { return true; }
    void SetAreNotificationsEnabled(bool) override {}
    bool HasAuthorization() const override { return true; }
    std::string GetLastRespondedNotification() override { return {}; }
    void ClearAll() override {}
    void CreateNotification(const std::string&, const std::string&, const std::string&, kit::DateTime) override {}
    // Only the overload taking a delay is recorded, as that is the one the handler calls; a
    // notification created for a fixed date would not show up in the list.
    void CreateNotification(const std::string& id, const std::string&, const std::string&,
                            kit::TimeSpan delay) override {
        scheduled.push_back({id, delay});
    }
    void AbortNotification(const std::string& id) override { aborted.push_back(id); }
    void RequestAuthorization(std::function<void()>) override {}
    void Dispose() override {}

    std::vector<std::pair<std::string, kit::TimeSpan>> scheduled;
    std::vector<std::string> aborted;
};

// Port 0 earns 300 an hour (10 a tick of 120 s) up to 500; port 1 earns 0.
const char* Ports = R"({"Ports": [
    {"prefab_id": 0, "name_key": "a", "prices": [100], "income_cap": 500, "income_per_hour": 300},
    {"prefab_id": 1, "name_key": "b", "prices": [100], "income_cap": 500, "income_per_hour": 0}]})";

class PassiveIncome : public ::testing::Test {
protected:
    // Everything is connected except the player data. OnAllInitFinished is not called either, so
    // the manager hears the cap signal only in tests that call it themselves.
    PassiveIncome() {
        Load::testing::ShipDefault<Load::PortsConfigDeserialized>(bed, Ports);
        EXPECT_TRUE(bed.Start());
        // Declared before a test can subscribe to the signal or fire it.
        bus.DeclareSignal<Core::MetaSignals::PassiveIncomeCapChangedSignal>();
        currencies.UseServices(nullptr, &bus);
        // With active index 1 the manager reads level 0, hence the 300 an hour and the cap of 500
        // of port 0.
        portData.ActiveDioramaIndex = 1; // port 0 completed
        ports.OnInitFinishedFor(bed.Config().Get<Load::PortsConfiguration>());
        ports.UseSignalBus(&bus);
        handler.UseNotifications(&notifications);
        PassiveIncomeManager::Sources sources;
        sources.Ports = &ports;
        sources.Time = &clock;
        sources.Bus = &bus;
        sources.Notifications = &handler;
        sources.Passive = &bed.Config().Get<Load::PassiveIncomeConfiguration>();
        sources.PortsConfig = &bed.Config().Get<Load::PortsConfiguration>();
        sources.Storage = &storage;
        sources.Currencies = &currencies;
        manager.Use(sources);
        updates = manager.OnStorageIncomeUpdated.Subscribe([this](int32_t value) { heard.push_back(value); });
    }
    // Ends the manager's subscription while the bus and the other members still exist.
    ~PassiveIncome() override { manager.Dispose(); }

    // Gives the ports the player's progress. The lambda reads the level member when it is called,
    // so a test can change it; tests that change the progress call Ready again.
    void Ready() { ports.UsePlayerData(portData, currencies, [this] { return level; }); }
    void Minutes(double minutes) { clock.now = clock.now.AddMinutes(minutes); }
    // Negative when the clock has been moved to before the last tick.
    double SecondsSinceTick() const { return (clock.now - storage.LastTickTime()).TotalSeconds(); }

    Data::testing::RecordedTransactions analytics;
    Pellan::PellanKeltaIntegration::RemoteConfig::testing::ConfigTestbed bed;
    kit::SignalBus bus;
    Clock clock;
    Notifications notifications;
    PassiveIncomeNotificationHandler handler;
    Data::PortData portData;
    Data::CurrencyData currencies;
    Data::PassiveIncomeDataContainer storage;
    int32_t level = 10;
    PortsManager ports{
        DioramaTemplateContainer::FromJson(R"({"_dioramas": [{"TemplateId": 0, "Buildings": [{"Name": "A"}]}]})")};
    // Declared after the objects it points to, so it is destroyed before them.
    PassiveIncomeManager manager;
    kit::Disposable updates;
    std::vector<int32_t> heard;
};

// The steps share one storage and one clock, so each starts from the stamp and amount the previous
// one left, and their order matters.
TEST_F(PassiveIncome, AccrualOnTheUtcClock) {
    Ready();
    struct Step {
        const char* what;
        double minutes;
        float storedBefore; // set before the step; negative keeps the storage
        float stored;
        double carried;     // seconds from the last tick to now afterwards
    };
    // The carried minute feeds the next step: after the third, 2 more minutes make 180 s, which is
    // one tick of 10 and 60 s left, and 495 + 10 is cut to 500. Moving back 30 minutes turns those
    // 60 s into -1740, and 32 minutes forward make 180 s again, so 100 becomes 110.
    const Step steps[] = {
        {"the first accrual only stamps", 0, -1, 0, 0},
        {"less than a tick credits nothing", 1, -1, 0, 60},
        {"7 minutes in all: 3 ticks, one minute carried", 6, -1, 30, 60},
        {"the cap cuts the tick", 2, 495, 500, 60},
        {"a storage above the cap is cut at the next tick", 2, 600, 500, 60},
        {"a clock moved back earns nothing", -30, 100, 100, -1740},
        {"until it passes the last tick by a whole tick", 32, -1, 110, 60},
    };
    for (const Step& step : steps) {
        Minutes(step.minutes);
        if (step.storedBefore >= 0) {
            storage.SetStorageValue(step.storedBefore);
        }
        manager.ForceStorageUpdate(true);
        EXPECT_FLOAT_EQ(storage.StorageValue(), step.stored) << step.what;
        EXPECT_DOUBLE_EQ(SecondsSinceTick(), step.carried) << step.what;
    }
}

TEST_F(PassiveIncome, NothingIsLostWhilePortsAreNotReadyOrLocked) {
    storage.SetStorageValue(40);
    storage.SetLastTickTime(clock.now);
    Minutes(10);
    // Even a forced update stays silent here, because the method returns before it reaches either
    // notification of its listeners.
    manager.ForceStorageUpdate(false);
    EXPECT_FLOAT_EQ(storage.StorageValue(), 40) << "ports not ready: nothing at all";
    EXPECT_DOUBLE_EQ(SecondsSinceTick(), 600);
    EXPECT_TRUE(heard.empty());

    level = 1; // below the start level
    Ready();
    ASSERT_TRUE(ports.IsLocked());
    EXPECT_EQ(manager.GetCapValue(), 0);
    manager.ForceStorageUpdate(false);
    EXPECT_FLOAT_EQ(storage.StorageValue(), 40) << "locked: the time passes, the storage stays";
    // The 600 s are exactly 5 ticks of 120 s, so nothing is carried, and the stamp moves although
    // no income is paid.
    EXPECT_DOUBLE_EQ(SecondsSinceTick(), 0);

    // Active index 0 gives level -1: the ports are unlocked now, yet there are no settings to earn
    // by.
    portData.ActiveDioramaIndex = 0; // no port completed
    level = 10;
    Ready();
    Minutes(10);
    manager.ForceStorageUpdate(false);
    EXPECT_FLOAT_EQ(storage.StorageValue(), 40) << "without a level";
    EXPECT_FALSE(manager.GetTimeUntilStorageFull().has_value());
}

TEST_F(PassiveIncome, ARateOfZeroEarnsNothingAndSchedulesNothing) {
    portData.ActiveDioramaIndex = 2; // port 1: 0 an hour
    Ready();
    storage.SetLastTickTime(clock.now);
    kit::LogCapture log;
    Minutes(60);
    // An hour is 30 ticks, so this call reaches the rate check and logs. The startup update and
    // the query below reach it again and must stay quiet.
    manager.ForceStorageUpdate(true);
    manager.OnAllInitFinished();
    EXPECT_FLOAT_EQ(storage.StorageValue(), 0);
    EXPECT_FALSE(manager.GetTimeUntilStorageFull().has_value());
    EXPECT_TRUE(notifications.scheduled.empty());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "logged once";
}

TEST_F(PassiveIncome, ACompletionDropsThePartialTick) {
    Ready();
    // Subscribes the manager to the cap signal; without this the save below would not move the
    // stamp.
    manager.OnAllInitFinished();
    storage.SetLastTickTime(clock.now);
    Minutes(3); // one tick and a half
    ports.SetActiveDioramaIndex(2);
    ports.SaveData(); // the cap-changed signal
    EXPECT_DOUBLE_EQ(SecondsSinceTick(), 0);
    // Only these 60 s count after the completion, which is less than a tick.
    Minutes(1);
    manager.ForceStorageUpdate(true);
    EXPECT_FLOAT_EQ(storage.StorageValue(), 0);
}

TEST_F(PassiveIncome, ACollectRoundsDownAndSaysWhereTheIncomeCameFrom) {
    Ready();
    // Stamping now keeps the catch-up inside CollectAll from adding ticks to the amount under
    // test.
    storage.SetLastTickTime(clock.now);
    storage.SetStorageValue(123.9f);
    // 123.9 times 2 is 247.8, rounded down after the multiplication.
    EXPECT_EQ(manager.CollectAll(2.0f), 247);
    EXPECT_EQ(currencies.GetAmount(Data::CurrencyType::UpgradePoints), 247);
    EXPECT_FLOAT_EQ(storage.StorageValue(), 0);
    ASSERT_FALSE(analytics.Sent().empty());
    EXPECT_EQ(analytics.Sent().back().Placement, "port_building");
    EXPECT_EQ(heard.back(), 0);
}

TEST_F(PassiveIncome, TheNotificationOnlyWhenFullFarEnoughAhead) {
    Ready();
    manager.OnAllInitFinished();
    const struct {
        float stored;
        // The limit itself is included: 15 missing points at 300 an hour take exactly 3 minutes
        // and are scheduled, while 10 points take 2 minutes and are not.
        bool scheduled;
    } cases[] = {{490, false}, {485, true}, {0, true}}; // 2, 3 and 100 minutes to full
    for (const auto& c : cases) {
        storage.SetStorageValue(c.stored);
        notifications.scheduled.clear();
        // The signal restamps the storage but leaves the amount alone, so the expected delay
        // follows from the stored value only.
        bus.Fire(Core::MetaSignals::PassiveIncomeCapChangedSignal{});
        ASSERT_EQ(notifications.scheduled.empty(), !c.scheduled) << c.stored;
        if (c.scheduled) {
            EXPECT_EQ(notifications.scheduled.back().first, "port_notif_storage_full");
            EXPECT_EQ(notifications.scheduled.back().second,
                      kit::TimeSpan::FromHours((500.0f - c.stored) / 300.0f));
        }
        // The cancellation is expected in each case, also where nothing new is scheduled.
        EXPECT_EQ(notifications.aborted.back(), "port_notif_storage_full") << "one pending at most";
    }
}

TEST(PassiveIncomeData, TheStorageRoundTripsUnderItsKeys) {
    Data::PassiveIncomeDataContainer stored;
    stored.SetLastTickTime(kit::DateTime(2026, 3, 1, 12, 0, 0, kit::DateTimeKind::Utc));
    // 12.5 has an exact binary form, so a difference after reading would come from the
    // serialization and not from rounding.
    stored.SetStorageValue(12.5f);
    const std::string text = kit::Json::Serialize(stored);
    EXPECT_NE(text.find("\"last_tick\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"storage_value\""), std::string::npos) << text;
    Data::PassiveIncomeDataContainer read;
    ASSERT_TRUE(kit::Json::Populate(text, read, {"PassiveIncomeDataContainer"}));
    EXPECT_EQ(read.LastTickTime(), stored.LastTickTime());
    EXPECT_FLOAT_EQ(read.StorageValue(), 12.5f);
    EXPECT_TRUE(read.IsDirty()) << "every save writes it";
}

} // namespace
} // namespace Game::Meta::PassiveIncomeManager_test
