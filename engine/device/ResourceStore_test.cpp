/*
 * Runs the store against real files in a temporary folder, mostly through the static Resources
 * calls that game code uses. The fixture points the application's assets path at that folder and
 * fills it before each test; tests then add or delete files to make the kept folder listings go
 * stale. Log captures check that a repeated failure is reported a single time.
 */
#include "engine/device/ResourceStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/Files.h"
#include "engine/device/Resources.h"
#include "kit/core/Log.h"
#include "kit/testing/TempDir.h"

namespace engine::ResourceStore_test {
namespace {

// The default of 20 differs from the 12 in AudioDatabase.json, so a test can tell a value read
// from the file from one left untouched.
struct AudioDatabase {
    int InitialAudioPoolSize = 20;
};

class ResourceStoreTest : public ::testing::Test {
protected:
    // The assets path is configured before any resource is asked for. The files cover dotted
    // names, a subfolder, a second extension, a hidden file, truncated JSON and valid JSON that
    // lacks the expected key.
    ResourceStoreTest() {
        ApplicationSettings settings;
        settings.assetsPath = (_assets.Path() / "assets").string();
        settings.persistentDataPath = (_assets.Path() / "data").string();
        _engine.Service<ApplicationService>().Configure(settings);
        Write("Configs/Game.Data.LevelsConfigDeserialized.json", "levels config");
        Write("Levels/Level_2.json", "two");
        Write("Levels/Level_10.json", "ten");
        Write("Levels/BonusLevel_1.json", "bonus");
        Write("Levels/Tutorials/Tutorial_1.txt", "tutorial");
        Write("Levels/.gitkeep", "");
        Write("AudioDatabase.json", R"({"InitialAudioPoolSize": 12})");
        Write("Broken.json", R"({"InitialAudioPoolSize": )");
        Write("Sfx/Other.json", R"({"name": "other"})");
    }

    // Creates the parent folder first, cutting the path at its last '/'. The ASSERT macros return
    // from the function on failure, which is why this is a void helper and not code in the
    // constructor.
    void Write(const std::string& path, const std::string& text) {
        const std::string file = (_assets.Path() / "assets" / path).string();
        ASSERT_TRUE(Files::CreateDirectory(file.substr(0, file.rfind('/'))));
        ASSERT_TRUE(Files::WriteAllText(file, text));
    }

    // Left to the tests that need it, so the others run without a loader. at() throws when the key
    // is absent, which the store reports as a failed load.
    void RegisterAudioDatabase() {
        _engine.Service<ResourceStore>().RegisterJsonLoader<AudioDatabase>(
            [](const nlohmann::json& json, const TextAsset&) {
                auto db = std::make_shared<AudioDatabase>();
                db->InitialAudioPoolSize = json.at("InitialAudioPoolSize").get<int>();
                return db;
            });
    }

    // Declared before the engine and therefore destroyed after it, so the folder outlives the
    // services that read from it.
    kit::testing::TempDir _assets;
    Engine _engine;
};

TEST_F(ResourceStoreTest, TextsAreFoundByPathWithoutTheirExtension) {
    struct Case {
        const char* path;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Configs/Game.Data.LevelsConfigDeserialized", "levels config"},
        {"Levels/Level_2", "two"},
        {"Levels//./Level_2", "two"},
        {"Levels/Tutorials/Tutorial_1", "tutorial"},
        {"Configs/Game.Data", std::nullopt}, // a prefix of a dotted name is not the name
        {"Levels/Level_2.json", std::nullopt},
        {"Levels/Level_3", std::nullopt},
        {"Levels", std::nullopt}, // a folder is not a text
        {"", std::nullopt},
        {"../assets/Levels/Level_2", std::nullopt},
        {"/etc/hostname", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto asset = Resources::LoadText(c.path);
        // Compares presence first, so an unexpected null fails here instead of being dereferenced
        // below.
        ASSERT_EQ(asset != nullptr, c.text.has_value());
        if (asset) {
            EXPECT_EQ(asset->text, *c.text);
        }
    }
    auto level = Resources::LoadText("Levels/Level_2");
    EXPECT_EQ(level->name, "Level_2");
    EXPECT_EQ(level->path, "Levels/Level_2");
    EXPECT_EQ(level, Resources::LoadText("Levels/Level_2")); // one shared asset
}

TEST_F(ResourceStoreTest, AMissingResourceIsLoggedOnceAndFoundOnceItShips) {
    kit::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        // Each round lists the folder anew and misses again; only the first writes a log line.
        EXPECT_EQ(Resources::LoadText("Levels/Level_3"), nullptr);
    }
    EXPECT_EQ(log.CountContaining("'Levels/Level_3' not found"), 1u);

    Write("Levels/Level_3.json", "three");
    // The earlier misses left a listing without Level_3, so this load succeeds only because an
    // unknown name makes the store list the folder again.
    ASSERT_NE(Resources::LoadText("Levels/Level_3"), nullptr);
    EXPECT_EQ(Resources::LoadText("Levels/Level_3")->text, "three");
}

TEST_F(ResourceStoreTest, AFileThatWentOrCameSinceItsFolderWasReadIsAnsweredAsTheDiskHasIt) {
    // Loading one file makes the store list all of "Levels". That listing still names Level_10 and
    // lacks Level_4 after the two changes below.
    ASSERT_NE(Resources::LoadText("Levels/Level_2"), nullptr);
    ASSERT_TRUE(Files::DeleteFile((_assets.Path() / "assets/Levels/Level_10.json").string()));
    Write("Levels/Level_4.json", "four");
    kit::LogCapture log;
    // The kept listing still gives a path, but reading it fails; the store then lists the folder
    // again, no longer finds the name and reports it missing.
    EXPECT_EQ(Resources::LoadText("Levels/Level_10"), nullptr);
    EXPECT_EQ(log.CountContaining("'Levels/Level_10' not found"), 1u);
    ASSERT_NE(Resources::LoadText("Levels/Level_4"), nullptr);
    EXPECT_EQ(Resources::LoadText("Levels/Level_4")->text, "four");
}

TEST_F(ResourceStoreTest, AFolderListsEveryTextBelowItInPathOrder) {
    std::vector<std::string> paths;
    for (const auto& asset : Resources::LoadAllTexts("Levels")) {
        paths.push_back(asset->path + "=" + asset->text);
    }
    // The subfolder's text is included and ".gitkeep" is not, because hidden files are skipped.
    EXPECT_EQ(paths, (std::vector<std::string>{"Levels/BonusLevel_1=bonus", "Levels/Level_10=ten", "Levels/Level_2=two",
                                               "Levels/Tutorials/Tutorial_1=tutorial"}));

    kit::LogCapture log;
    EXPECT_TRUE(Resources::LoadAllTexts("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAllTexts("Nowhere").empty());
    EXPECT_TRUE(Resources::LoadAllTexts("..").empty());
    // The two calls for "Nowhere" share one warning; the error comes from "..", which is refused
    // as a path before the disk is looked at.
    EXPECT_EQ(log.Count(kit::LogLevel::Warning), 1u);
    EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
}

TEST_F(ResourceStoreTest, TypedAssetsComeFromTheirLoaderAndAreShared) {
    RegisterAudioDatabase();
    auto db = Resources::Load<AudioDatabase>("AudioDatabase");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(db->InitialAudioPoolSize, 12);
    // Changes to a data asset are seen by every later user of it.
    db->InitialAudioPoolSize = 30;
    // Sees 30 and not the file's 12, because the second load returns the kept object without
    // running the loader.
    EXPECT_EQ(Resources::Load<AudioDatabase>("AudioDatabase")->InitialAudioPoolSize, 30);
}

TEST_F(ResourceStoreTest, AssetsThatCannotBeBuiltAreLoggedOnceAndGiveNull) {
    // Two local types give two separate loader entries: one stays without a loader, the other gets
    // one that throws.
    struct Unregistered {};
    struct Throwing {};
    auto& store = _engine.Service<ResourceStore>();
    RegisterAudioDatabase();
    store.RegisterLoader<Throwing>([](const TextAsset&) -> std::shared_ptr<Throwing> {
        throw std::runtime_error("bad field");
    });
    struct Case {
        const char* name;
        std::function<bool()> load;
        const char* logged;
    };
    const Case cases[] = {
        {"damaged JSON", [] { return Resources::Load<AudioDatabase>("Broken") == nullptr; }, "not valid JSON"},
        {"JSON of another shape", [] { return Resources::Load<AudioDatabase>("Sfx/Other") == nullptr; },
         "key 'InitialAudioPoolSize' not found"},
        {"no loader", [] { return Resources::Load<Unregistered>("AudioDatabase") == nullptr; }, "No data asset loader"},
        {"loader throws", [] { return Resources::Load<Throwing>("AudioDatabase") == nullptr; }, "bad field"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case keeps one case's errors out of the next one's counts.
        kit::LogCapture log;
        EXPECT_TRUE(c.load());
        // The second load fails again, since failures are not cached, but its message is held
        // back, so the count below stays at one.
        EXPECT_TRUE(c.load());
        EXPECT_EQ(log.Count(kit::LogLevel::Error), 1u);
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
    }
}

} // namespace
} // namespace engine::ResourceStore_test
