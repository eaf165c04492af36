/*
 * Runs a real DataManager on a real engine, signal bus and on-disk database, with one scripted
 * object standing in for both the cloud data handler and the login handler. A test asks for saves
 * by firing signals or dropping focus, ticks frames so that waiting work can go on, then reads the
 * calls the script recorded. Run builds everything but the script and the data folder anew, as a
 * restart would, and Start then loads and forgets the start-up saves. The script, the recorded
 * screens and the counters outlive a Run, so tests that loop clear what they read.
 */
#include "game/data/player/DataManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/ApplicationState.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataConflictScreenProperties.h"
#include "game/data/player/ICloudDataHandler.h"
#include "game/data/player/ICloudLoginHandler.h"
#include "game/data/player/MetaData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/RemoteDataConflictException.h"
#include "game/data/player/TransientData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Log.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalDeclarations.h"
#include "kit/tasks/TaskCompletionSource.h"
#include "kit/testing/TempDir.h"

namespace Game::Data::DataManager_test {
namespace {

using Resolution = ConflictResolutionType;
// One frame at 60 per second. The tests count ticks, not seconds.
constexpr float Dt = 1.0f / 60.0f;

// Cleared by a write that reached the server, like most containers.
class WalletData final : public DataContainer {
public:
    int64_t gold = 0;
    int loaded = 0;
    // Noted inside OnLoaded, because a check after the load could not tell whether the instance
    // was already set at that moment.
    bool instanceSetWhenLoaded = false;
    void Earn(int64_t amount) {
        gold += amount;
        SetDirty();
    }
    void OnLoaded() override {
        ++loaded;
        instanceSetWhenLoaded = DataManager::Instance() != nullptr;
    }
    // A write that missed the server leaves the flag alone, so the change is still marked for a
    // later save.
    void OnAfterSave(bool cloudWriteSuccess) override {
        if (cloudWriteSuccess) {
            SetIsDirty(false);
        }
    }
};

// Two containers of one family, for the search order of Get.
class EventData : public DataContainer {};
class RaidData final : public EventData {};
class RaceData final : public EventData {};
// Not among the containers Run hands to Use, so Get has nothing to find for it.
class UnboundData final : public DataContainer {};

struct SaveCall {
    Resolution resolution;
    bool forceSync;
    bool localOnly;
    // In the order the handler receives the containers. The tests read index 0 as the wallet, the
    // first one given to Use.
    std::vector<bool> dirty; // each container's flag as the handler saw it
};

// The cloud data handler as far as DataManager can tell: it records every
// call; a save waits until the test answers it (or answers at once when
// `answerAtOnce` holds a result), and may meet a version conflict.
class ScriptedCloud final : public Online::ICloudDataHandler, public Online::ICloudLoginHandler {
public:
    bool loggedIn = false;
    // Three states: empty leaves a save waiting for Answer, true ends it at once as written, false
    // ends it at once as not having reached the server.
    std::optional<bool> answerAtOnce;
    // Met only by a save with Resolution::Exception. A save with Resolution::Local goes through
    // even while this is set, which lets the player's choice of the device's copy succeed.
    bool conflict = false;
    // Empty means that the server's profile cannot be read.
    std::optional<std::string> remoteMeta;
    std::vector<Resolution> loads;
    std::vector<SaveCall> saves;
    // Saves waiting for an answer, oldest first.
    std::deque<kit::TaskCompletionSource<bool>> open;
    int inFlight = 0;
    // The highest inFlight has been. A value of 1 shows that no two waiting saves ever overlapped,
    // which inFlight alone could not show afterwards.
    int mostInFlight = 0;
    int localCopiesDeleted = 0;

    // Ends the oldest save still on its way.
    void Answer(bool written) {
        // Needs a waiting save, since front on an empty deque is undefined. The source leaves the
        // queue before it is completed, so a save started by whatever SetResult resumes finds the
        // queue without it.
        auto source = open.front();
        open.pop_front();
        source.SetResult(written);
    }

    // Records the resolution but fills nothing, so the containers keep the values they had before
    // the load.
    kit::Task<> PopulateAsync(std::vector<DataContainer*>, Resolution resolution, bool) override {
        loads.push_back(resolution);
        co_return;
    }
    kit::Task<bool> SaveAsync(std::vector<DataContainer*> containers, Resolution resolution, bool forceSync,
                              bool localOnly) override {
        // The flags are copied before the coroutine can suspend, so they show the state at the
        // start of the save and not what the game changes later. The call is recorded ahead of the
        // conflict check, so a save that throws is counted too.
        SaveCall call{resolution, forceSync, localOnly, {}};
        for (DataContainer* container : containers) {
            call.dirty.push_back(container->IsDirty());
        }
        saves.push_back(call);
        if (conflict && resolution == Resolution::Exception) {
            throw RemoteDataConflictException();
        }
        // A save answered here never suspends, so it does not count as in flight.
        if (answerAtOnce) {
            co_return *answerAtOnce;
        }
        ++inFlight;
        mostInFlight = std::max(mostInFlight, inFlight);
        // The queued copy and this one share the same completion, which is how Answer reaches the
        // task awaited below.
        kit::TaskCompletionSource<bool> source;
        open.push_back(source);
        auto answer = source.Task();
        const bool written = co_await answer;
        --inFlight;
        co_return written;
    }
    kit::Task<std::optional<std::string>> ReadFromCloudText(std::string key, backends::GameServerClient*) override {
        // Any key but the profile's reads as absent.
        co_return key == "MetaData" ? remoteMeta : std::nullopt;
    }
    void DeleteLocalData() override { ++localCopiesDeleted; }
    std::string Merge(const std::string&, const std::string& localData, const std::string&) override {
        return localData;
    }
    std::vector<std::string> UnsentProgress() override { return {}; }

    // Tests flip the field to log the player in or out, because Login and Logout below only answer
    // false and change nothing.
    bool IsLoggedIn() const override { return loggedIn; }
    Online::LoginType CurrentLoginType() const override { return Online::LoginType{}; }
    bool CanLogin(Online::LoginType) const override { return false; }
    kit::Task<bool> Login(Online::LoginType) override { co_return false; }
    kit::Task<bool> LoginWithEmail(std::string) override { co_return false; }
    kit::Task<bool> Logout() override { co_return false; }
    kit::Task<bool> DeleteAccount() override { co_return false; }
};

// One run of the game on one device: the engine, the project bus, the
// containers and the manager; the data folder outlives the runs.
class DataManagerTest : public ::testing::Test {
protected:
    // Each test begins with a manager that is built but not loaded. Loading is left to Start or to
    // the test itself.
    DataManagerTest() { Run(); }

    void Run(DataManager::MigrationSteps migrations = {}) {
        // The manager goes first because it was given pointers to the database, the bus and the
        // containers, and all of those are replaced below.
        manager.reset();
        database.reset();
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine::ApplicationSettings app;
        // The same folder on each Run, so a second start finds the database file that the first
        // one made.
        app.persistentDataPath = data.Path().string();
        engine->Service<engine::ApplicationService>().Configure(app);
        Core::ApplicationState::Initialize();
        bus = std::make_unique<kit::SignalBus>();
        bus->DeclareSignal<Core::SceneChangedSignal>();
        bus->DeclareSignal<Online::PurchaseResultSignal>();
        wallet = std::make_unique<WalletData>();
        transient = std::make_unique<TransientData>();
        raid = std::make_unique<RaidData>();
        race = std::make_unique<RaceData>();
        database = std::make_unique<Pellan::Morsk::DB::DataBaseService>();
        manager = std::make_unique<DataManager>();
        DataManager::Services services;
        // One object plays both roles, so a test sets the login state and the save answers in one
        // place.
        services.dataHandler = &cloud;
        services.loginHandler = &cloud;
        services.database = database.get();
        services.signalBus = bus.get();
        DataManager::Hooks hooks;
        // The properties are recorded even when the screen is refused, so screens counts attempts
        // to open and not screens shown.
        hooks.openConflictScreen = [this](std::shared_ptr<Online::DataConflictScreenProperties> properties) {
            screens.push_back(std::move(properties));
            return !refuseScreen;
        };
        hooks.closeConflictScreen = [this] { ++screensClosed; };
        hooks.reloadGame = [this] { ++reloads; };
        std::vector<DataContainer*> containers = {wallet.get(), transient.get(), raid.get(), race.get()};
        // Added at the end, so the fixture's own containers keep their places and the wallet stays
        // at index 0.
        containers.insert(containers.end(), extra.begin(), extra.end());
        manager->Use(containers, services, hooks);
        manager->UseMigrations(std::move(migrations));
    }

    // Loads and lets the start-up finish.
    void Start() {
        // With answers at once, no start-up save is left waiting in the queue when the test
        // begins.
        cloud.answerAtOnce = true;
        manager->OnInitFinishedFor(cloudSave);
        // Initialization is reported one frame after the load, so a single frame would not leave
        // any to spare.
        Step(2);
        ASSERT_TRUE(manager->InitFinished());
        // Back to saves that wait for Answer. A test that wants immediate answers has to set this
        // after Start, not before. Clearing the saves makes index 0 the first save the test itself
        // asks for; loads are kept.
        cloud.answerAtOnce.reset();
        cloud.saves.clear();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            engine->Tick(Dt);
        }
    }

    void SetFocus(bool focus) { engine->Service<engine::ApplicationService>().SetFocus(focus); }

    // Declared first and so destroyed last, after the engine and the database that use the folder.
    kit::testing::TempDir data;
    ScriptedCloud cloud;
    Online::CloudSaveManager cloudSave; // never started: the scripted cloud answers
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<kit::SignalBus> bus;
    std::unique_ptr<WalletData> wallet;
    std::unique_ptr<TransientData> transient;
    std::unique_ptr<RaidData> raid;
    std::unique_ptr<RaceData> race;
    std::unique_ptr<Pellan::Morsk::DB::DataBaseService> database;
    // Declared after the cloud, the bus, the containers and the database, so it is destroyed
    // before them when a test ends.
    std::unique_ptr<DataManager> manager;
    // More containers for the next Run, after the fixture's own.
    std::vector<DataContainer*> extra;
    std::vector<std::shared_ptr<Online::DataConflictScreenProperties>> screens;
    int screensClosed = 0;
    // Makes the open hook return false, as if the screen could not be shown.
    bool refuseScreen = false;
    int reloads = 0;
};

TEST_F(DataManagerTest, GetFindsTheFirstContainerOfTheClassInOrderOrThrows) {
    EXPECT_EQ(&manager->Get<WalletData>(), wallet.get());
    EXPECT_EQ(&manager->Get<EventData>(), raid.get()) << "a shared base finds the first in order";
    EXPECT_EQ(&manager->Get<RaceData>(), race.get());
    EXPECT_FALSE(manager->Get<TransientData>().IsMeta);
    // Caught by hand because the message is checked as well, which EXPECT_THROW would not do.
    try {
        manager->Get<UnboundData>();
        FAIL() << "no container is that class";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Container does not exist");
    }
    // Unlike Get, this answers 0 and does not throw when its container is missing.
    EXPECT_EQ(manager->CurrentLevel(), 0) << "no progress container yet";
}

TEST_F(DataManagerTest, TheFirstStartMakesTheDatabaseAndMigratesOnceAndTheSecondDoesNot) {
    struct Start {
        bool loggedIn;
        Resolution load;
        size_t saves; // the first start's migrations changed the data
    };
    int prefsMigrations = 0;
    int sqlMigrations = 0;
    int versionedMigrations = 0;
    // Builds fresh steps for each Run, which moves them into the manager, while the counters are
    // shared by both starts.
    const auto migrations = [&] {
        DataManager::MigrationSteps steps;
        steps.prefsMigration = [&](Pellan::Morsk::DB::DataBaseService&) { ++prefsMigrations; };
        // The step marks the database itself. The mark is on disk, so the second start finds it
        // and the count stays at 1.
        steps.sqlDataMigration = [&](Pellan::Morsk::DB::DataBaseService& db) {
            if (!db.HasKey("sql_data_migrated")) {
                ++sqlMigrations;
                db.SetBool("sql_data_migrated", true);
            }
        };
        // True, meaning the data changed, only on the first call. That is why the first start
        // expects one save and the second none.
        steps.runMigrations = [&](DataManager&, Pellan::Morsk::DB::DataBaseService&) {
            return ++versionedMigrations == 1;
        };
        return steps;
    };
    for (const Start start : {Start{false, Resolution::Local, 1}, Start{true, Resolution::Remote, 0}}) {
        SCOPED_TRACE(start.loggedIn ? "second start, logged in" : "first start");
        Run(migrations());
        // Logged out, the start loads the local copy; logged in, it loads the remote one. The
        // records are cleared because the cloud outlives Run.
        cloud.loggedIn = start.loggedIn;
        cloud.loads.clear();
        cloud.saves.clear();
        cloud.answerAtOnce = true;
        manager->OnInitFinishedFor(cloudSave);

        EXPECT_EQ(cloud.loads, std::vector<Resolution>{start.load});
        ASSERT_EQ(cloud.saves.size(), start.saves);
        if (start.saves) {
            EXPECT_EQ(cloud.saves[0].resolution, Resolution::Local);
            EXPECT_FALSE(cloud.saves[0].localOnly);
        }
        EXPECT_EQ(wallet->loaded, 1);
        EXPECT_TRUE(wallet->instanceSetWhenLoaded);
        EXPECT_EQ(DataManager::Instance(), manager.get());
        // The load has already ended inside OnInitFinishedFor, as the cloud answers at once, yet
        // the flag still waits for a tick.
        EXPECT_FALSE(manager->Initialized().Value()) << "one frame after the containers' OnLoaded";
        Step();
        EXPECT_TRUE(manager->Initialized().Value());
    }
    EXPECT_EQ(prefsMigrations, 1) << "only the start that made the database file";
    EXPECT_EQ(sqlMigrations, 1);
    EXPECT_EQ(versionedMigrations, 2);

    // Dispose withdraws the global instance while the manager object itself still exists.
    manager->Dispose();
    EXPECT_EQ(DataManager::Instance(), nullptr);
}

TEST_F(DataManagerTest, AChangeMadeWhileASaveIsOnItsWayGoesWithTheNextSave) {
    Start();
    // The first write carries 5 gold. The 7 earned below brings the wallet to 12 while that write
    // is still waiting, so only a second save can carry the full amount.
    wallet->Earn(5);
    bus->Fire(Core::SceneChangedSignal());
    ASSERT_EQ(cloud.saves.size(), 1u);
    EXPECT_TRUE(cloud.saves[0].dirty[0]);

    // The game goes on while the write is on its way.
    wallet->Earn(7);
    // Three asks pile up: scene change, focus loss, scene change. Focus loss alone asks for a
    // local save, but together they must become one save that goes to the server.
    bus->Fire(Core::SceneChangedSignal());
    SetFocus(false);
    bus->Fire(Core::SceneChangedSignal());
    Step(3);
    EXPECT_EQ(cloud.saves.size(), 1u) << "no save starts while one is on its way";

    // The wallet clears its own flag when told that a write reached the server, so the flag found
    // set below has to come from the 7 earned during the write.
    cloud.Answer(true);
    Step();
    EXPECT_TRUE(wallet->IsDirty()) << "the second earning was not in the first write";
    ASSERT_EQ(cloud.saves.size(), 2u) << "the asks made meanwhile make one save";
    EXPECT_TRUE(cloud.saves[1].dirty[0]);
    EXPECT_FALSE(cloud.saves[1].localOnly) << "one of the asks was for the server";

    cloud.Answer(true);
    Step();
    EXPECT_FALSE(wallet->IsDirty());
    EXPECT_EQ(cloud.mostInFlight, 1);
    // Further frames show that the merged asks left nothing behind to start a third save.
    Step(3);
    EXPECT_EQ(cloud.saves.size(), 2u);
}

TEST_F(DataManagerTest, EachTriggerSavesAsItShould) {
    struct Case {
        const char* name;
        bool loggedIn;
        int framesBeforeSave; // frames after the trigger before the save starts
        bool localOnly;
        Resolution resolution;
    };
    // Only focus loss stays on the device. The resolution follows the login: Local when logged
    // out, Exception when logged in, so that a newer server copy is noticed and not overwritten. A
    // purchase result starts its save a frame later than the others.
    const Case cases[] = {
        {"focus loss", false, 0, true, Resolution::Local},
        {"scene change", false, 0, false, Resolution::Local},
        {"scene change, logged in", true, 0, false, Resolution::Exception},
        {"purchase result", true, 1, false, Resolution::Exception},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run();
        // Gives every case a focused start, so that SetFocus(false) is a real loss of focus.
        SetFocus(true);
        Start();
        cloud.loggedIn = c.loggedIn;
        // Has to follow Start, which empties this field. Each save then ends at once without
        // reaching the server.
        cloud.answerAtOnce = false; // the server is not reached
        // Made a std::string so that the comparisons below compare text and not pointers.
        const std::string name = c.name;
        if (name == "focus loss") {
            SetFocus(false);
        } else if (name == "purchase result") {
            bus->Fire(Online::PurchaseResultSignal());
        } else {
            bus->Fire(Core::SceneChangedSignal());
        }
        // For the purchase, frame 0 must still show no save, and the one after the Step must show
        // it. For the other cases the loop does not run, so the save has to exist as soon as the
        // trigger returns.
        for (int frame = 0; frame < c.framesBeforeSave; ++frame) {
            EXPECT_TRUE(cloud.saves.empty()) << "frame " << frame;
            Step();
        }
        ASSERT_EQ(cloud.saves.size(), 1u);
        EXPECT_EQ(cloud.saves[0].localOnly, c.localOnly);
        EXPECT_EQ(cloud.saves[0].resolution, c.resolution);
        EXPECT_FALSE(cloud.saves[0].forceSync);
        EXPECT_TRUE(wallet->IsDirty()) << "a write that did not reach the server leaves it dirty";
        // A save that failed is not repeated by itself; it takes another trigger.
        Step(2);
        EXPECT_EQ(cloud.saves.size(), 1u);
    }
}

TEST_F(DataManagerTest, AConflictLetsThePlayerChooseWhichCopyToKeep) {
    struct Case {
        Resolution choice;
        int reloads;
        int forcedSaves;
        int closes;
    };
    // Keeping the server's copy reloads the game and saves nothing. Keeping the device's copy
    // makes one forced save and closes the screen without a reload.
    for (const Case c : {Case{Resolution::Remote, 1, 0, 0}, Case{Resolution::Local, 0, 1, 1}}) {
        SCOPED_TRACE(ConflictResolutionTypeName(c.choice));
        Run();
        // These belong to the fixture and would carry the first choice's results into the second
        // round.
        screens.clear();
        screensClosed = 0;
        reloads = 0;
        Start();
        cloud.loggedIn = true;
        // Stays set through the whole round. The forced save gets past it because its resolution
        // is Local.
        cloud.conflict = true;
        cloud.answerAtOnce = true;
        cloud.remoteMeta = R"({"rank":4,"level":12,"gold_hammers":30,"upgrade_points":500,"display_name":"x"})";
        wallet->Earn(1);
        bus->Fire(Core::SceneChangedSignal());
        bus->Fire(Core::SceneChangedSignal()); // meets the conflict again while the screen is up
        ASSERT_EQ(screens.size(), 1u);
        const auto& screen = *screens[0];
        // The player has to pick one of the copies and cannot dismiss the screen.
        EXPECT_FALSE(screen.CanCancel);
        EXPECT_EQ(screen.RemoteProfile.Rank, 4);
        EXPECT_EQ(screen.RemoteProfile.Level, 12);
        EXPECT_EQ(screen.RemoteProfile.GoldHammers, 30);
        EXPECT_EQ(screen.RemoteProfile.UpgradePoints, 500);
        EXPECT_TRUE(wallet->IsDirty());

        // Drops the saves that met the conflict, so what is counted below comes from the choice
        // alone.
        cloud.saves.clear();
        // Stands for the player's pick on the screen.
        screens[0]->OnSelected.OnNext(c.choice);
        Step(2);
        EXPECT_EQ(reloads, c.reloads);
        EXPECT_EQ(screensClosed, c.closes);
        ASSERT_EQ(static_cast<int>(cloud.saves.size()), c.forcedSaves);
        if (c.forcedSaves) {
            EXPECT_EQ(cloud.saves[0].resolution, Resolution::Local);
            // Sets this save apart from an ordinary one, which the trigger test expects to leave
            // forceSync false.
            EXPECT_TRUE(cloud.saves[0].forceSync);
            EXPECT_FALSE(cloud.saves[0].localOnly);
            EXPECT_FALSE(wallet->IsDirty()) << "the device's copy reached the server";
        }
    }
}

TEST_F(DataManagerTest, TheConflictScreenComparesTheDevicesCurrentPublicProfile) {
    ProgressData progress;
    CurrencyData currencies;
    MetaData meta;
    // The constructor's Run came too early for these, so a second one is needed after extra is
    // filled. They are locals and die before the fixture's members, which is why the manager has
    // to be reset at the end of the test.
    extra = {&progress, &currencies, &meta};
    Run();
    Start();
    // Changed after the load with no save in between, so a profile stored earlier could not hold
    // these values. They also differ from the server's 12, 30 and 500, so mixed-up sides would
    // show.
    progress.SetLevel(21);
    currencies.GetProperty(CurrencyType::GoldHammers).SetValue(77);
    currencies.GetProperty(CurrencyType::UpgradePoints).SetValue(900);
    cloud.loggedIn = true;
    cloud.conflict = true;
    cloud.answerAtOnce = true;
    cloud.remoteMeta = R"({"rank":4,"level":12,"gold_hammers":30,"upgrade_points":500})";
    bus->Fire(Core::SceneChangedSignal());
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_EQ(screens[0]->CurrentProfile.Level, 21) << "refreshed, not the last save's";
    EXPECT_EQ(screens[0]->CurrentProfile.GoldHammers, 77);
    EXPECT_EQ(screens[0]->CurrentProfile.UpgradePoints, 900);
    manager.reset(); // before the containers it holds
}

TEST_F(DataManagerTest, AConflictWithoutAReadableServerProfileIsSaidOnceAndLeavesTheDataDirty) {
    Start();
    cloud.loggedIn = true;
    cloud.conflict = true;
    cloud.answerAtOnce = true;
    // Created after Start, so only messages from the saves below are counted.
    kit::LogCapture log;
    wallet->Earn(1);
    // remoteMeta is still empty, so each of the three saves meets the conflict but there is no
    // profile to compare and no screen opens.
    for (int save = 0; save < 3; ++save) {
        bus->Fire(Core::SceneChangedSignal());
        Step(2);
    }
    EXPECT_EQ(cloud.saves.size(), 3u) << "every save meets the conflict again";
    EXPECT_TRUE(screens.empty());
    EXPECT_EQ(log.CountContaining("Could not load remote meta, skip conflict resolution"), 1u) << "not once a save";
    EXPECT_EQ(log.CountContaining("the conflict is offered again at a save once the server's profile can be read"),
              1u);
    EXPECT_TRUE(wallet->IsDirty());

    // Readable again: the conflict is shown; unreadable once more: said again.
    cloud.remoteMeta = R"({"rank":1,"level":2,"gold_hammers":3,"upgrade_points":4})";
    bus->Fire(Core::SceneChangedSignal());
    Step(2);
    ASSERT_EQ(screens.size(), 1u);
    // The choice ends this conflict, so the next one is handled afresh. The reload hook only
    // counts, so the same manager goes on running.
    screens[0]->OnSelected.OnNext(Resolution::Remote);
    Step(2);
    // Three unreadable saves gave one message. The readable one in between starts the count over,
    // so this unreadable save brings the total to 2.
    cloud.remoteMeta.reset();
    bus->Fire(Core::SceneChangedSignal());
    Step(2);
    EXPECT_EQ(log.CountContaining("Could not load remote meta, skip conflict resolution"), 2u);
    EXPECT_TRUE(wallet->IsDirty());
}

TEST_F(DataManagerTest, ClearAllDataEmptiesTheDatabaseAndTheDeviceCopyButNotTheContainers) {
    Start();
    database->SetInt("coins", 3);
    wallet->Earn(9);
    manager->ClearAllData();
    EXPECT_FALSE(database->HasKey("coins"));
    EXPECT_EQ(cloud.localCopiesDeleted, 1);
    // Only stored data is wiped. What the containers hold in memory stays until something else
    // replaces it.
    EXPECT_EQ(wallet->gold, 9);
}

TEST_F(DataManagerTest, NothingIsWrittenAfterClearAllDataNotEvenASaveAlreadyQueued) {
    Start();
    bus->Fire(Core::SceneChangedSignal());
    bus->Fire(Core::SceneChangedSignal()); // queued behind the first
    // At this point one save is waiting for its answer and another is queued behind it. Answering
    // the first must not release the second, and the later scene change must not start a new one,
    // so the count stays at 1.
    manager->ClearAllData();
    cloud.Answer(true);
    Step(3);
    bus->Fire(Core::SceneChangedSignal());
    Step(3);
    EXPECT_EQ(cloud.saves.size(), 1u);
}

TEST_F(DataManagerTest, AQueuedSaveTakesTheResolutionOfTheMomentItStarts) {
    Start();
    bus->Fire(Core::SceneChangedSignal());
    bus->Fire(Core::SceneChangedSignal());
    // The queued save was asked for while logged out. Had it kept the resolution of that moment,
    // it would go out as Local and skip the conflict check.
    cloud.loggedIn = true; // the player logs in while the first is on its way
    cloud.Answer(true);
    Step();
    ASSERT_EQ(cloud.saves.size(), 2u);
    EXPECT_EQ(cloud.saves[0].resolution, Resolution::Local);
    EXPECT_EQ(cloud.saves[1].resolution, Resolution::Exception);
}

TEST_F(DataManagerTest, AConflictScreenThatCannotBeShownLeavesTheNextConflictToTryAgain) {
    cloud.loggedIn = true;
    // Only two of the profile's fields are given, and that is still enough for a screen to be
    // offered.
    cloud.remoteMeta = R"({"rank":4,"level":12})";
    Start();
    // Set after Start, so that the start-up itself meets no conflict.
    cloud.conflict = true;
    cloud.answerAtOnce = true;
    refuseScreen = true;
    bus->Fire(Core::SceneChangedSignal());
    Step(3);
    ASSERT_EQ(screens.size(), 1u);
    // The refused attempt is already recorded as the first entry, so a second entry means that the
    // manager tried again.
    refuseScreen = false;
    bus->Fire(Core::SceneChangedSignal());
    Step(3);
    EXPECT_EQ(screens.size(), 2u) << "the refused screen did not leave the conflict handling stuck";
}

} // namespace
} // namespace Game::Data::DataManager_test
