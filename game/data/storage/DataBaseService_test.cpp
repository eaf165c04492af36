#include "game/data/storage/DataBaseService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/data/storage/SqlCipherConnection.h"
#include "game/data/storage/SqlCipherError.h"
#include "kit/core/Log.h"
#include "kit/di/BindingBuilder.h"
#include "kit/di/DiContainer.h"
#include "kit/testing/TempDir.h"

namespace Pellan::Morsk::DB::DataBaseService_test {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* FileName = "InGame/db_prefs_V1.1.0.0.sqlite";

// One device; each Start() is a new run of the game on it: a new engine and
// a new service over the same data folder, with a callback that counts.
class DataBaseServiceTest : public ::testing::Test {
public:
    DataBaseService& Start(DataBaseSettings settings = {}) {
        NewEngine();
        if (openAhead) {
            DataBaseService::OpenAhead(*engine, *openAhead);
        }
        service = std::make_unique<DataBaseService>(std::move(settings));
        if (gate) {
            service->HoldWorkerWith(gate);
        }
        if (prepare) {
            service->PrepareOpen();
        }
        service->Init([this] { ++callbacks; });
        return *service;
    }
    std::string FilePath() const { return data / FileName; }
    // A run of the game on the device, before its containers install.
    void NewEngine() {
        service.reset();
        engine.reset();
        engine = std::make_unique<engine::Engine>();
        engine::ApplicationSettings app;
        app.persistentDataPath = data.Path().string();
        engine->Service<engine::ApplicationService>().Configure(app);
    }

    kit::testing::TempDir data;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<DataBaseService> service;
    int callbacks = 0;
    // The file opened ahead on a worker thread, as the game's own service does.
    bool prepare = false;
    // The open started as the session starts, before the service is made.
    std::optional<DataBaseSettings> openAhead;
    // Runs on the service's own worker before it opens the file.
    std::function<void()> gate;
};

// A start whose key derivation outlasts the loader's way to the player data:
// the worker waits at its gate until the test lets it go.
class HeldWorkerTest : public DataBaseServiceTest {
public:
    HeldWorkerTest() {
        prepare = true;
        std::shared_future<void> released = _release.get_future().share();
        gate = [released] { released.wait(); };
    }
    ~HeldWorkerTest() override { Release(); }
    void Release() {
        if (!_released) {
            _released = true;
            _release.set_value();
        }
    }
    // Frames as the game runs them until the file has this start's values;
    // how many depends on the worker, which the frames do not wait for.
    void FramesUntilWritten() {
        for (int frame = 0; frame < 5'000'000 && service->WaitsForTheFile(); ++frame) {
            engine->Tick(1.0f / 60.0f);
            std::this_thread::yield();
        }
        ASSERT_FALSE(service->WaitsForTheFile());
    }

private:
    std::promise<void> _release;
    bool _released = false;
};

// A file as a first start leaves it when it ends between the worker's empty
// table and the commit of its values: the table, a value, the unfinished mark.
void WriteUnfinishedFirstStart(const std::string& path) {
    fs::create_directories(fs::path(path).parent_path());
    SqlCipherConnection db;
    db.Open(path, "Kvarn_gate_1987");
    db.Execute("CREATE TABLE PlayerPrefsData (Key TEXT PRIMARY KEY NOT NULL, InValue INTEGER NOT NULL DEFAULT 0, "
               "BoolValue INTEGER NOT NULL DEFAULT 0, StringValue TEXT, FloatValue REAL NOT NULL DEFAULT 0, "
               "BlobValue BLOB)");
    db.Execute("INSERT INTO PlayerPrefsData (Key, InValue) VALUES ('half', 1)");
    db.Execute("PRAGMA user_version = 1");
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(DataBaseServiceTest, TheFirstStartMakesTheFileAndRunsTheCallbackOnceAndLaterStartsDoNot) {
    EXPECT_FALSE(fs::exists(FilePath()));
    DataBaseService& first = Start();
    EXPECT_TRUE(fs::is_regular_file(FilePath()));
    EXPECT_TRUE(first.CreatedAtThisStart());
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(first.HasKey("xp"));
    first.SetInt("xp", 120);

    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        DataBaseService& later = Start();
        EXPECT_FALSE(later.CreatedAtThisStart());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(later.GetInt("xp"), 120);
    }
}

TEST_F(DataBaseServiceTest, TheCallbackRunsOnTheNewTableAndWhatItWritesIsKept) {
    engine = std::make_unique<engine::Engine>();
    engine::ApplicationSettings app;
    app.persistentDataPath = data.Path().string();
    engine->Service<engine::ApplicationService>().Configure(app);
    DataBaseService db;
    db.Init([&db] { db.SetInt("PointsAll", 40); });
    db.Dispose();
    EXPECT_EQ(Start().GetInt("PointsAll"), 40);
}

// Each kind lives in its own column: setting one leaves the others as a new
// row has them.
TEST_F(DataBaseServiceTest, EachKindOfValueIsReadAndWrittenOnItsOwn) {
    struct Case {
        const char* kind;
        std::function<void(DataBaseService&)> set;
    };
    const Case cases[] = {
        {"int", [](DataBaseService& db) { db.SetInt("k", 5); }},
        {"float", [](DataBaseService& db) { db.SetFloat("k", 2.5f); }},
        {"bool", [](DataBaseService& db) { db.SetBool("k", true); }},
        {"string", [](DataBaseService& db) { db.SetString("k", "text"); }},
        {"blob",
         [](DataBaseService& db) {
             db.SetBlob("k", Bytes{1, 2});
         }},
    };
    DataBaseService& db = Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        db.ClearAllData();
        c.set(db);
        const std::string kind = c.kind;
        EXPECT_TRUE(db.HasKey("k"));
        EXPECT_EQ(db.GetInt("k", -1), kind == "int" ? 5 : 0);
        EXPECT_EQ(db.GetFloat("k", -1.0f), kind == "float" ? 2.5f : 0.0f);
        EXPECT_EQ(db.GetBool("k", true), kind == "bool" ? true : false);
        EXPECT_EQ(db.GetString("k", "default"), kind == "string" ? "text" : "default");
        EXPECT_EQ(db.GetBlob("k", Bytes{9}), kind == "blob" ? (Bytes{1, 2}) : (Bytes{9}));
    }
}

TEST_F(DataBaseServiceTest, KindsOfOneKeyCoexistAndDeleteRemovesThemAll) {
    DataBaseService& db = Start();
    db.SetInt("k", 5);
    db.SetBool("k", true);
    db.SetString("k", "s");
    EXPECT_EQ(db.GetInt("k"), 5);
    EXPECT_TRUE(db.GetBool("k"));
    EXPECT_EQ(db.GetString("k"), "s");

    db.Delete("k");
    db.Delete("never there");
    EXPECT_FALSE(db.HasKey("k"));
    EXPECT_EQ(db.GetInt("k", 7), 7);
    EXPECT_TRUE(db.GetBool("k", true));
    EXPECT_EQ(db.GetString("k", "d"), "d");
}

TEST_F(DataBaseServiceTest, ValuesSurviveARestartExactly) {
    const std::string text("Türkçe 'quoted' \"double\"\n\0 after nul", 37);
    const Bytes bytes{0, 255, 0, 7};
    {
        DataBaseService& db = Start();
        db.SetInt("min", std::numeric_limits<int>::min());
        db.SetInt("max", std::numeric_limits<int>::max());
        db.SetFloat("tenth", 0.1f);
        db.SetFloat("tiny", std::numeric_limits<float>::denorm_min());
        db.SetFloat("inf", -std::numeric_limits<float>::infinity());
        db.SetString("text", text);
        db.SetString("empty", "");
        db.SetBlob("bytes", bytes);
        db.SetBlob("no bytes", Bytes{});
    }
    DataBaseService& db = Start();
    EXPECT_EQ(db.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(db.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(db.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(db.GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(db.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(db.GetString("text"), text);
    // Empty values are values, not absences.
    EXPECT_EQ(db.GetString("empty", "default"), "");
    EXPECT_EQ(db.GetBlob("bytes"), bytes);
    EXPECT_EQ(db.GetBlob("no bytes", Bytes{9}), Bytes{});
}

TEST_F(DataBaseServiceTest, KeysAreDataWhateverTheyHold) {
    const std::vector<std::string> keys = {
        "k'); DROP TABLE PlayerPrefsData; --", "' OR '1'='1", "\"", "%", "_", "", "Key", "xp", "XP",
    };
    DataBaseService& db = Start();
    for (size_t i = 0; i < keys.size(); ++i) {
        db.SetInt(keys[i], static_cast<int>(i) + 1);
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_EQ(db.GetInt(keys[i]), static_cast<int>(i) + 1);
    }
    db.Delete("' OR '1'='1");
    EXPECT_FALSE(db.HasKey("' OR '1'='1"));
    EXPECT_TRUE(db.HasKey("xp"));
}

TEST_F(DataBaseServiceTest, ClearAllDataEmptiesTheTableWithoutRunningTheCallbackAgain) {
    DataBaseService& db = Start();
    db.SetInt("a", 1);
    db.SetString("b", "x");
    db.ClearAllData();
    EXPECT_FALSE(db.HasKey("a"));
    EXPECT_FALSE(db.HasKey("b"));
    db.SetInt("after", 2);
    EXPECT_EQ(callbacks, 1);

    DataBaseService& next = Start();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(next.GetInt("after"), 2);
}

TEST_F(DataBaseServiceTest, AFloatThatIsNotANumberIsRefusedAndTheOldValueStays) {
    DataBaseService& db = Start();
    db.SetFloat("f", 1.5f);
    kit::LogCapture log;
    db.SetFloat("f", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
    EXPECT_EQ(db.GetFloat("f"), 1.5f);
}

// Files already on players' devices were keyed with the built-in pass phrase
// and carry a table without column defaults.
TEST_F(DataBaseServiceTest, AFileKeyedWithTheBuiltInPassPhraseOpensWithTheDefaultSettings) {
    {
        engine = std::make_unique<engine::Engine>();
        fs::create_directories(fs::path(FilePath()).parent_path());
        SqlCipherConnection old;
        old.Open(FilePath(), "Kvarn_gate_1987");
        old.Execute("CREATE TABLE \"PlayerPrefsData\" (\"Key\" varchar primary key not null, \"InValue\" integer not "
                    "null, \"BoolValue\" integer not null, \"StringValue\" varchar, \"FloatValue\" float not null, "
                    "\"BlobValue\" blob)");
        old.Execute("INSERT INTO PlayerPrefsData VALUES ('PointsAll', 300, 1, 'text', 0.5, NULL), "
                    "('huge', 0, 0, NULL, 1e300, NULL)");
    }
    DataBaseService& db = Start();
    EXPECT_FALSE(db.CreatedAtThisStart());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(db.GetInt("PointsAll"), 300);
    EXPECT_TRUE(db.GetBool("PointsAll"));
    EXPECT_EQ(db.GetFloat("PointsAll"), 0.5f);
    EXPECT_EQ(db.GetFloat("huge"), std::numeric_limits<float>::infinity());
    db.SetInt("GoldCurrency", 4);
    EXPECT_EQ(db.GetInt("GoldCurrency"), 4);
    EXPECT_EQ(db.GetString("GoldCurrency", "none"), "none");
}

TEST_F(DataBaseServiceTest, AFileThatDoesNotOpenIsSetAsideAndTheStartCountsAsTheFirst) {
    struct Case {
        const char* name;
        std::function<void(DataBaseServiceTest&)> arrange;
        DataBaseSettings settings;
    };
    const Case cases[] = {
        {"garbage", [](DataBaseServiceTest& t) { WriteBytes(t.FilePath(), std::string(2048, '\x17')); }, {}},
        {"another pass phrase in the setting",
         [](DataBaseServiceTest& t) { t.Start().SetInt("PointsAll", 300); },
         {"Crew_of_the_Morsk"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data.Path() / "InGame");
        c.arrange(*this);
        callbacks = 0;
        {
            kit::LogCapture log;
            DataBaseService& db = Start(c.settings);
            EXPECT_TRUE(db.CreatedAtThisStart());
            EXPECT_EQ(callbacks, 1);
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
            EXPECT_EQ(log.CountContaining("does not open with its pass phrase"), 1u);
            for (const auto& entry : log.Entries()) {
                EXPECT_EQ(entry.message.find(c.settings.passPhrase), std::string::npos);
                EXPECT_EQ(entry.message.find("Kvarn_gate_1987"), std::string::npos);
            }
            EXPECT_TRUE(fs::is_regular_file(FilePath() + ".damaged"));
            EXPECT_FALSE(db.HasKey("PointsAll"));
            db.SetInt("fresh", 1);
        }
        DataBaseService& next = Start(c.settings);
        EXPECT_FALSE(next.CreatedAtThisStart());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(next.GetInt("fresh"), 1);
    }
}

// The game's service opens the file on a worker thread while the start-up
// runs; Init must then behave exactly as if it had opened the file itself.
TEST_F(DataBaseServiceTest, AFileOpenedAheadOnAWorkerIsTheFileInitWouldHaveOpened) {
    prepare = true;
    {
        kit::LogCapture log;
        DataBaseService& first = Start();
        EXPECT_TRUE(first.CreatedAtThisStart()) << "the worker made the file, but it was not there before";
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        first.SetInt("xp", 120);
    }
    DataBaseService& second = Start();
    EXPECT_FALSE(second.CreatedAtThisStart());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(second.GetInt("xp"), 120);
    second.SetString("name", "Morsk");

    prepare = false;
    DataBaseService& plain = Start();
    EXPECT_EQ(plain.GetInt("xp"), 120) << "the same file, the same key";
    EXPECT_EQ(plain.GetString("name"), "Morsk");
    EXPECT_EQ(callbacks, 1);
}

// The session starts the open before the project container makes the
// service: the service takes it over, or throws it away when it is keyed
// otherwise, and either way the start reads as one without it.
TEST_F(DataBaseServiceTest, AnOpenStartedWithTheSessionIsTakenOverOrThrownAwayWithTheFileItMade) {
    prepare = true;
    struct Case {
        const char* name;
        DataBaseSettings ahead;
        DataBaseSettings service;
    };
    const Case cases[] = {
        {"the same pass phrase", {}, {}},
        {"the service keyed otherwise", {}, {"Crew_of_the_Morsk"}},
        {"the open ahead keyed otherwise", {"Crew_of_the_Morsk"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data.Path() / "InGame");
        callbacks = 0;
        openAhead = c.ahead;
        {
            kit::LogCapture log;
            DataBaseService& first = Start(c.service);
            EXPECT_TRUE(first.CreatedAtThisStart());
            EXPECT_EQ(callbacks, 1);
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u) << "a file made by the other key would read as damaged";
            EXPECT_FALSE(fs::exists(FilePath() + ".damaged"));
            first.SetInt("xp", 120);
        }
        // A later start, ahead or not, finds the same file and the same key.
        for (bool ahead : {true, false}) {
            openAhead = ahead ? std::optional<DataBaseSettings>(c.service) : std::nullopt;
            kit::LogCapture log;
            DataBaseService& next = Start(c.service);
            EXPECT_FALSE(next.CreatedAtThisStart());
            EXPECT_EQ(next.GetInt("xp"), 120);
            EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
        }
        EXPECT_EQ(callbacks, 1);
    }
    openAhead.reset();
}

TEST_F(DataBaseServiceTest, AnOpenStartedWithTheSessionThatNoServiceTakesLeavesNoNewFile) {
    NewEngine();
    DataBaseService::OpenAhead(*engine);
    DataBaseService::OpenAhead(*engine); // one is under way: nothing more
    engine.reset(); // a run that stops before its containers install
    EXPECT_FALSE(fs::exists(FilePath()));
    kit::LogCapture log;
    DataBaseService& db = Start();
    EXPECT_TRUE(db.CreatedAtThisStart()) << "the first start's callback must still run";
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    db.SetInt("k", 2);
    service.reset();

    // A file that was there stays as it is.
    NewEngine();
    DataBaseService::OpenAhead(*engine);
    engine.reset();
    EXPECT_TRUE(fs::exists(FilePath()));
    EXPECT_EQ(Start().GetInt("k"), 2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DataBaseServiceTest, AFileThatTheWorkerCannotOpenIsReportedAtInitAsAlways) {
    prepare = true;
    struct Case {
        const char* name;
        std::function<void(DataBaseServiceTest&)> arrange;
        DataBaseSettings settings;
        const char* error;
        int callbacks;
    };
    const Case cases[] = {
        {"garbage", [](DataBaseServiceTest& t) { WriteBytes(t.FilePath(), std::string(2048, '\x17')); }, {},
         "does not open with its pass phrase", 1},
        {"another pass phrase in the setting", [](DataBaseServiceTest& t) { t.Start().SetInt("PointsAll", 300); },
         {"Crew_of_the_Morsk"}, "does not open with its pass phrase", 1},
        {"a file where the folder should be",
         [](DataBaseServiceTest& t) { WriteBytes((t.data / "InGame"), "not a folder"); }, {}, "cannot be opened", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(data.Path() / "InGame");
        c.arrange(*this);
        callbacks = 0;
        kit::LogCapture log;
        DataBaseService& db = Start(c.settings);
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(log.CountContaining(c.error), 1u);
        if (c.callbacks == 1) {
            EXPECT_FALSE(db.HasKey("PointsAll")) << "a new file in its place";
        } else {
            EXPECT_THROW(db.HasKey("PointsAll"), SqlCipherError);
        }
        service.reset();
        fs::remove_all(data.Path() / "InGame");
    }
}

TEST_F(DataBaseServiceTest, AFileWithoutTheTableIsTreatedAsNew) {
    // What a start that ended between making the file and its table leaves.
    WriteBytes(FilePath(), "");
    DataBaseService& db = Start();
    EXPECT_TRUE(db.CreatedAtThisStart());
    EXPECT_EQ(callbacks, 1);
    db.SetInt("k", 1);
    EXPECT_EQ(Start().GetInt("k"), 1);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(DataBaseServiceTest, AnEmptyPassPhraseSettingFallsBackToTheBuiltInOne) {
    Start().SetInt("k", 3);
    kit::LogCapture log;
    DataBaseService& db = Start(DataBaseSettings{""});
    EXPECT_TRUE(
        log.Contains(kit::LogLevel::Error, "The database pass phrase setting is empty; using the built-in one"));
    EXPECT_EQ(db.GetInt("k"), 3);
}

TEST_F(DataBaseServiceTest, TheSettingComesFromTheContainerWhenItHasOne) {
    Start(DataBaseSettings{"Crew_of_the_Morsk"}).SetInt("k", 8);
    service.reset();

    DataBaseSettings settings{"Crew_of_the_Morsk"};
    kit::DiContainer container;
    container.BindInstance(settings);
    container.Bind<DataBaseService>().AsSingle();
    container.Start();
    DataBaseService& db = container.Resolve<DataBaseService>();
    kit::LogCapture log;
    db.Init({});
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    EXPECT_EQ(db.GetInt("k"), 8);
}

TEST_F(DataBaseServiceTest, WhenTheFileCannotBeOpenedTheCallbackDoesNotRunAndCallsFail) {
    WriteBytes(data / "InGame", "a file where the folder should be");
    kit::LogCapture log;
    DataBaseService& db = Start();
    EXPECT_FALSE(db.CreatedAtThisStart());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(log.CountContaining("cannot be opened"), 1u);
    EXPECT_TRUE(log.Contains(kit::LogLevel::Error, "Use Sqlite Database NOT Available"));
    EXPECT_THROW(db.GetInt("k"), SqlCipherError);
    EXPECT_THROW(db.SetInt("k", 1), SqlCipherError);
}

TEST_F(DataBaseServiceTest, CallsBeforeInitAndAfterDisposalFail) {
    DataBaseService unstarted;
    EXPECT_THROW(unstarted.HasKey("k"), SqlCipherError);

    DataBaseService& db = Start();
    db.SetInt("k", 1);
    db.Dispose();
    db.Dispose();
    EXPECT_THROW(db.GetInt("k"), SqlCipherError);
    // Disposal released the file: a new start opens it again.
    EXPECT_EQ(Start().GetInt("k"), 1);
}

// Every kind of value, as ValuesSurviveARestartExactly writes them, plus what
// a start also does: deletes, overwrites, a refused float.
void WriteEveryKind(DataBaseService& db) {
    db.SetInt("min", std::numeric_limits<int>::min());
    db.SetInt("max", std::numeric_limits<int>::max());
    db.SetFloat("tenth", 0.1f);
    db.SetFloat("inf", -std::numeric_limits<float>::infinity());
    db.SetFloat("tenth", std::numeric_limits<float>::quiet_NaN());
    db.SetString("text", std::string("nul\0 inside", 12));
    db.SetString("empty", "");
    db.SetBlob("bytes", Bytes{0, 255, 7});
    db.SetBlob("no bytes", Bytes{});
    db.SetBool("flag", true);
    db.SetString("flag", "and text");
    db.SetInt("gone", 3);
    db.Delete("gone");
}

void ExpectEveryKind(DataBaseService& db) {
    EXPECT_EQ(db.GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(db.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(db.GetFloat("tenth"), 0.1f);
    EXPECT_EQ(db.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(db.GetString("text"), std::string("nul\0 inside", 12));
    EXPECT_EQ(db.GetString("empty", "default"), "");
    EXPECT_EQ(db.GetString("bytes", "default"), "default");
    EXPECT_EQ(db.GetBlob("bytes"), (Bytes{0, 255, 7}));
    EXPECT_EQ(db.GetBlob("no bytes", Bytes{9}), Bytes{});
    EXPECT_EQ(db.GetBlob("text", Bytes{9}), Bytes{9});
    EXPECT_TRUE(db.GetBool("flag"));
    EXPECT_EQ(db.GetInt("flag", -1), 0);
    EXPECT_EQ(db.GetFloat("flag", -1.0f), 0.0f);
    EXPECT_EQ(db.GetString("flag"), "and text");
    EXPECT_FALSE(db.HasKey("gone"));
    EXPECT_EQ(db.GetInt("gone", 7), 7);
    EXPECT_FALSE(db.HasKey("never"));
}

// The loader reaches the player data before the new file's key is derived:
// the start does not wait, reads and writes as the file would, and the file
// gets every value in one commit once it is keyed, at a frame's end or when
// the service goes, whichever comes first.
void OutrunTheKey(HeldWorkerTest& run, bool byFrame) {
    kit::LogCapture log;
    DataBaseService& db = run.Start();
    EXPECT_TRUE(db.WaitsForTheFile());
    EXPECT_TRUE(db.CreatedAtThisStart());
    EXPECT_EQ(run.callbacks, 1);
    WriteEveryKind(db);
    for (int frame = 0; frame < 3; ++frame) {
        run.engine->Tick(1.0f / 60.0f);
    }
    EXPECT_TRUE(db.WaitsForTheFile()) << "the worker is still held";
    ExpectEveryKind(db);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u) << "the refused float alone";

    run.Release();
    if (byFrame) {
        run.FramesUntilWritten();
        ExpectEveryKind(db);
        db.SetInt("after", 2); // straight to the file now
    } else {
        run.service.reset();
    }
    run.gate = nullptr;
    for (bool prepared : {true, false}) {
        run.prepare = prepared;
        DataBaseService& next = run.Start();
        EXPECT_FALSE(next.CreatedAtThisStart());
        EXPECT_FALSE(next.WaitsForTheFile());
        ExpectEveryKind(next);
        EXPECT_EQ(next.GetInt("after"), byFrame ? 2 : 0);
    }
    EXPECT_EQ(run.callbacks, 1);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST_F(HeldWorkerTest, AFirstStartThatOutrunsItsKeyGoesOnInMemoryAndAFrameWritesEveryValueOnceKeyed) {
    OutrunTheKey(*this, true);
}

TEST_F(HeldWorkerTest, AFirstStartThatOutrunsItsKeyGoesOnInMemoryAndItsEndWritesEveryValue) {
    OutrunTheKey(*this, false);
}

TEST_F(HeldWorkerTest, ClearingAndTheCallbacksWritesWhileTheKeyIsDerivedReachTheFile) {
    NewEngine();
    service = std::make_unique<DataBaseService>();
    service->HoldWorkerWith(gate);
    service->PrepareOpen();
    service->Init([this] {
        service->SetInt("PointsAll", 40);
        service->SetString("kept", "x");
    });
    ASSERT_TRUE(service->WaitsForTheFile());
    service->ClearAllData();
    EXPECT_FALSE(service->HasKey("PointsAll"));
    service->SetInt("PointsAll", 41);
    Release();
    FramesUntilWritten();
    gate = nullptr;
    DataBaseService& next = Start();
    EXPECT_EQ(next.GetInt("PointsAll"), 41);
    EXPECT_FALSE(next.HasKey("kept"));
    EXPECT_EQ(callbacks, 0) << "the file was made by the first start";
}

// A run that ends after the worker made the table but before this start's
// values were committed: the next start is the first again, on an empty table.
TEST_F(DataBaseServiceTest, AFirstStartThatEndedBeforeItsValuesWereWrittenCountsAsTheFirstAgain) {
    for (bool prepared : {true, false}) {
        SCOPED_TRACE(prepared ? "opened on the worker" : "opened at Init");
        fs::remove_all(data.Path() / "InGame");
        WriteUnfinishedFirstStart(FilePath());
        prepare = prepared;
        callbacks = 0;
        kit::LogCapture log;
        DataBaseService& db = Start();
        EXPECT_TRUE(db.CreatedAtThisStart());
        EXPECT_EQ(callbacks, 1);
        EXPECT_FALSE(db.HasKey("half"));
        db.SetInt("whole", 1);
        DataBaseService& next = Start();
        EXPECT_FALSE(next.CreatedAtThisStart());
        EXPECT_EQ(callbacks, 1);
        EXPECT_EQ(next.GetInt("whole"), 1);
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 0u);
    }
}

// The worker's open fails after the start went on (here a file took its
// folder's place): the open's own error as always, one more for the values,
// and the start keeps them for the rest of the run.
TEST_F(HeldWorkerTest, ANewFileThatDoesNotOpenAfterTheStartWentOnKeepsTheValuesInMemoryWithOneError) {
    DataBaseService& db = Start();
    ASSERT_TRUE(db.WaitsForTheFile());
    db.SetInt("xp", 120);
    fs::remove_all(data.Path() / "InGame");
    WriteBytes(data / "InGame", "a file where the folder should be");
    kit::LogCapture log;
    Release();
    FramesUntilWritten();
    EXPECT_EQ(log.CountContaining("cannot be opened"), 1u);
    EXPECT_EQ(log.CountContaining("this start's 1 values are kept in memory only"), 1u);
    EXPECT_EQ(db.GetInt("xp"), 120);
    db.SetInt("xp", 130);
    EXPECT_EQ(db.GetInt("xp"), 130);
    service.reset();
    EXPECT_EQ(log.CountContaining("kept in memory only"), 1u);
}

} // namespace
} // namespace Pellan::Morsk::DB::DataBaseService_test
