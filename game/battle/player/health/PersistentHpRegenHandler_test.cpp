// The persistent HP's regeneration: what one vehicle step writes (and what
// it leaves alone, stamp included), the clock it measures on, and the
// minute's timer that runs the passes.

#include "game/battle/player/health/PersistentHpRegenHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/battle/player/types/PlayerVehicleBlueprint.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/VehicleHandler.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/VehicleData.h"
#include "game/data/player/VehicleHpData.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::PersistentHpRegenHandler_test {
namespace {

using Pellan::PellanKeltaIntegration::Load::PersistentHpConfiguration;

// The trusted clock, moved by the test. It starts in 2000, far from the
// device's clock, so that a step that read the device's time would see
// decades pass and heal to full.
class TestClock final : public Online::ITimeProvider {
public:
    kit::DateTime UtcNow() const override { return now; }
    // Moves only this clock. Engine time is separate, so a test decides on its own how much heal
    // is due and when a pass runs.
    void Advance(double seconds) { now = now.AddSeconds(seconds); }

    kit::DateTime now = kit::DateTime(2000, 1, 1, 12, 0, 0, kit::DateTimeKind::Utc);
};

std::shared_ptr<Player::PlayerVehicleBlueprint> Vehicle(const std::string& id, uint32_t hp) {
    return std::make_shared<Player::PlayerVehicleBlueprint>(id, Player::PlayerVehicleBlueprintData{},
                                                            Player::VehicleStatData(hp));
}

class PersistentHpRegen : public ::testing::Test {
protected:
    // The handler gets a pointer to config, so the values set further down still count as long as
    // they are in place before Start(). Cruiser has a blueprint but is never unlocked.
    PersistentHpRegen()
        : submarine(Vehicle("VIISubmarine", 1000)), big(Vehicle("Battleship", 100000)),
          locked(Vehicle("Cruiser", 1000)), blueprints({submarine, big, locked}), vehicles(blueprints) {
        kit::SignalBusInstaller::Install(container);
        Core::ProjectSignals::DeclareSignals(container);
        container.BindInstance(vehicles);
        container.BindInterfacesAndSelfTo<PersistentHpRegenHandler>().AsSingle();
        container.Start();
        handler = &container.Resolve<PersistentHpRegenHandler>();
        handler->UseConfiguration(&config);
        changes = container.Resolve<kit::SignalBus>().Subscribe<Core::VehicleHpChangedSignal>(
            [this](const Core::VehicleHpChangedSignal& signal) {
                // One string for each heal, as id, current HP and base HP, so a single comparison
                // covers the vehicle, the amount and the number of signals.
                fired.push_back(signal.Bp->Identifier() + " " + std::to_string(signal.CurrentHp) + "/" +
                                std::to_string(signal.BaseHp));
            });
        config.Enabled = true;
        // Needed before the first SetHp, since the store stamps each write with this clock and the
        // elapsed time is the difference of two of its readings.
        store.UseTimeProvider(&clock);
        vehicleData.SetUnlocked("VIISubmarine");
        vehicleData.SetUnlocked("Battleship");
        // Unlocked, but no blueprint answers it: skipped.
        vehicleData.SetUnlocked("RetiredBoat");
        dataManager.Use({&vehicleData, &store}, {});
    }

    // Starts the timer too, but no pass runs until the engine ticks. Tests that never tick see
    // only the steps they call themselves.
    void Start() { handler->OnInitFinishedFor(dataManager); }
    // The stored HP, without creating an entry.
    float Stored(const std::string& id) { return store.HasHp(id) ? store.GetHp(id, -1.0f) : -1.0f; }

    engine::Engine engine;
    TestClock clock;
    std::shared_ptr<Player::PlayerVehicleBlueprint> submarine;
    std::shared_ptr<Player::PlayerVehicleBlueprint> big;
    std::shared_ptr<Player::PlayerVehicleBlueprint> locked;
    Weapons::BlueprintContainer blueprints;
    Weapons::VehicleHandler vehicles;
    PersistentHpConfiguration config;
    Data::VehicleData vehicleData;
    Data::VehicleHpData store;
    Data::DataManager dataManager;
    kit::DiContainer container{"Project"};
    PersistentHpRegenHandler* handler = nullptr;
    kit::Disposable changes;
    std::vector<std::string> fired;
};

TEST_F(PersistentHpRegen, HalfAnHourAtTenPercentAnHourAddsFiftyMeasuredOnTheTrustedClock) {
    Start();
    store.SetHp("VIISubmarine", 500.0f);
    // 10 % an hour is 5 % in half an hour, and 5 % of 1000 is 50.
    clock.Advance(30 * 60);
    handler->Regen("VIISubmarine");
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 550.0f) << "not the device clock's decades, which would heal to full";
    EXPECT_EQ(store.GetUpdateTime("VIISubmarine"), clock.now) << "a new stamp";
    EXPECT_EQ(fired, std::vector<std::string>{"VIISubmarine 550/1000"});
}

TEST_F(PersistentHpRegen, LessThanOneWholeHpWritesNothingAndTheOldStampGoesOnCounting) {
    Start();
    store.SetHp("VIISubmarine", 500.0f);
    const kit::DateTime stamp = clock.now;
    // 30 s is past the ten-second wait, so only the rule about one whole HP holds this step back.
    // Writing 0.83 HP would be harmless to the sum, but skipping it must not renew the stamp, or
    // the time would be lost.
    clock.Advance(30);
    handler->Regen("VIISubmarine");
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 500.0f) << "0.83 HP is due";
    EXPECT_EQ(store.GetUpdateTime("VIISubmarine"), stamp);
    EXPECT_TRUE(fired.empty());

    // 60 s since the first stamp make 1.67 HP due. The store keeps the fraction while the signal
    // carries the truncated 501.
    clock.Advance(30);
    handler->Regen("VIISubmarine");
    EXPECT_NEAR(Stored("VIISubmarine"), 501.6667f, 1e-3f) << "a minute from the old stamp; the fraction is kept";
    EXPECT_EQ(fired, std::vector<std::string>{"VIISubmarine 501/1000"});

    clock.Advance(60);
    handler->Regen("VIISubmarine");
    EXPECT_NEAR(Stored("VIISubmarine"), 503.3333f, 1e-3f);
}

// What a vehicle step leaves alone: its HP and its stamp.
TEST_F(PersistentHpRegen, VehiclesWithNothingDueAreLeftAloneStampAndAll) {
    struct Case {
        const char* what;
        const char* id;
        float stored;
        double writtenAgo; // seconds before the pass; negative: in the future
    };
    // Each case would heal if its own rule were missing. The battleship gains about 2.78 HP a
    // second, so after 9 s some 25 HP are due and only the ten-second wait stops them. The cruiser
    // would be owed 100 HP, but RegenAll visits only unlocked vehicles.
    const Case cases[] = {
        {"at full HP", "VIISubmarine", 1000.0f, 3600.0},
        {"above full HP", "VIISubmarine", 1200.0f, 3600.0},
        {"written 9 s ago", "Battleship", 50000.0f, 9.0},
        {"stamped 5 min in the future", "Battleship", 50000.0f, -300.0},
        {"locked", "Cruiser", 500.0f, 3600.0},
    };
    Start();
    for (const Case& c : cases) {
        // The clock goes to the moment of the write and back again, so every case ends at the time
        // it began. A negative value first moves it forward and thus leaves the stamp ahead of the
        // clock.
        clock.Advance(-c.writtenAgo);
        store.SetHp(c.id, c.stored);
        const kit::DateTime stamp = store.GetUpdateTime(c.id);
        clock.Advance(c.writtenAgo);
        fired.clear();
        handler->RegenAll();
        EXPECT_FLOAT_EQ(Stored(c.id), c.stored) << c.what;
        EXPECT_EQ(store.GetUpdateTime(c.id), stamp) << c.what;
        // This covers the whole pass, not just the case's vehicle. In the last case the battleship
        // is still at 50000, but its stamp remains five minutes ahead, so it stays silent as well.
        EXPECT_TRUE(fired.empty()) << c.what;
    }
}

TEST_F(PersistentHpRegen, AStampInTheFutureWaitsUntilTheClockIsTenSecondsPastIt) {
    Start();
    clock.Advance(120);
    store.SetHp("Battleship", 50000.0f);
    clock.Advance(-120);
    // 100000 HP at 10 % an hour: 2.78 HP are due every second.
    for (double step : {60.0, 60.0, 9.0}) {
        clock.Advance(step);
        handler->Regen("Battleship");
        EXPECT_FLOAT_EQ(Stored("Battleship"), 50000.0f);
    }
    // Exactly 10 s is enough, as only less is turned away. The 27.78 HP count from the stamp, not
    // from the 130 s the clock has moved since it was set back.
    clock.Advance(1.0);
    handler->Regen("Battleship");
    EXPECT_NEAR(Stored("Battleship"), 50027.78f, 0.01f) << "10 s past the stamp";
}

TEST_F(PersistentHpRegen, AnAbsentEntryIsCreatedAtBaseHpAndAHealStopsThere) {
    Start();
    // Reading the missing entry fills it with base HP, and a vehicle at base HP returns before any
    // signal. That is why fired lists only the battleship at the end.
    handler->Regen("VIISubmarine");
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 1000.0f);
    store.SetHp("Battleship", 99990.0f);
    clock.Advance(3600);
    handler->Regen("Battleship");
    EXPECT_FLOAT_EQ(Stored("Battleship"), 100000.0f) << "10000 due, 10 missing";
    EXPECT_EQ(fired, std::vector<std::string>{"Battleship 100000/100000"});
}

TEST_F(PersistentHpRegen, TheTimerPassesOverTheUnlockedVehiclesAtOnceAndThenEveryMinute) {
    store.SetHp("VIISubmarine", 500.0f);
    store.SetHp("Cruiser", 500.0f);
    clock.Advance(30 * 60);
    Start();
    ASSERT_TRUE(handler->IsRunning());
    // Subscribing does not run a pass by itself, even with a delay of zero.
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 500.0f) << "the first pass comes with the next frame";
    engine.Tick(0.5f);
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 550.0f) << "made up for the time since the last write";
    EXPECT_FLOAT_EQ(Stored("Cruiser"), 500.0f) << "locked";
    EXPECT_FLOAT_EQ(Stored("Battleship"), 100000.0f) << "first read at base HP";

    // The trusted clock jumps a minute at once, yet nothing is healed until the timer's own period
    // is over. The timer decides when a pass runs, the stamps decide how much it gives.
    clock.Advance(60);
    engine.Run(118, 0.5f);
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 550.0f) << "59.5 s after the first pass";
    engine.Run(2, 0.5f);
    EXPECT_NEAR(Stored("VIISubmarine"), 551.6667f, 1e-3f) << "the next pass, 60 s after the first";
    engine.Run(119, 0.5f);
    EXPECT_NEAR(Stored("VIISubmarine"), 551.6667f, 1e-3f) << "the clock has not moved since";

    handler->Dispose();
    EXPECT_FALSE(handler->IsRunning());
    // An hour would be worth 100 HP and the 75 s of engine time exceed one period, so a timer that
    // survived would show.
    clock.Advance(3600);
    engine.Run(150, 0.5f);
    EXPECT_NEAR(Stored("VIISubmarine"), 551.6667f, 1e-3f) << "disposed";
}

TEST_F(PersistentHpRegen, SwitchedOffAtStartNoTimerRuns) {
    config.Enabled = false;
    store.SetHp("VIISubmarine", 500.0f);
    clock.Advance(3600);
    Start();
    EXPECT_FALSE(handler->IsRunning());
    engine.Run(130, 0.5f);
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 500.0f);
    // Switching on afterwards changes nothing: the start returned before it took the store or
    // created the timer, and nothing looks at the switch again. Each run lasts 65 s, longer than a
    // period.
    config.Enabled = true;
    engine.Run(130, 0.5f);
    EXPECT_FLOAT_EQ(Stored("VIISubmarine"), 500.0f) << "read once, at start";
}

} // namespace
} // namespace Game::PersistentHpRegenHandler_test
