#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "game/core/ui/ApplicationState.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataManager.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/ICloudDataHandler.h"
#include "game/data/player/LocalData.h"
#include "game/data/player/MetaData.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/PlayerProfileData.h"
#include "game/data/player/PortData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/PurchaseData.h"
#include "game/data/player/SettingsData.h"
#include "game/data/player/UpgradeData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "kit/json/Json.h"
#include "kit/testing/TempDir.h"

namespace Game::Data::testing {

// The stored copies of a player's containers as the cloud data store keeps
// them (by key), with the copies that cannot be read. Loads fill the
// containers from them and tell what they found, as the real store does; a
// save writes every dirty container back, as reaching the server.
class StoredCopies final : public Online::ICloudDataHandler {
public:
    std::map<std::string, std::string> objects;
    std::set<std::string> unreadable;
    int saves = 0;

    kit::Task<> PopulateAsync(std::vector<DataContainer*> containers, ConflictResolutionType, bool) override {
        _loaded.clear();
        _keptOut.clear();
        for (DataContainer* container : containers) {
            const std::string key = Online::ICloudDataHandler::KeyOf(*container);
            if (unreadable.contains(key)) {
                _keptOut.insert(key);
                continue;
            }
            const auto found = objects.find(key);
            if (found == objects.end()) {
                continue;
            }
            kit::JsonReadOptions options;
            options.replaceMaps = true;
            EXPECT_TRUE(kit::Json::Populate(found->second, *container, options)) << key;
            _loaded.insert(key);
        }
        co_return;
    }
    kit::Task<bool> SaveAsync(std::vector<DataContainer*> containers, ConflictResolutionType, bool, bool) override {
        ++saves;
        for (DataContainer* container : containers) {
            const std::string key = Online::ICloudDataHandler::KeyOf(*container);
            if (container->IsDirty() && !_keptOut.contains(key)) {
                objects[key] = kit::Json::Serialize(*container);
            }
        }
        co_return true;
    }
    kit::Task<std::optional<std::string>> ReadFromCloudText(std::string, backends::GameServerClient*) override {
        co_return std::nullopt;
    }
    void DeleteLocalData() override {}
    std::string Merge(const std::string&, const std::string& localData, const std::string&) override {
        return localData;
    }
    std::vector<std::string> UnsentProgress() override { return {}; }
    bool IsKeptOutOfSaves(const std::string& key) const override { return _keptOut.contains(key); }
    bool WasLoadedFromStoredCopy(const std::string& key) const override { return _loaded.contains(key); }

private:
    std::set<std::string> _loaded;
    std::set<std::string> _keptOut;
};

// One device: the data folder (the engine's preference file and the
// key-value database) outlives the runs; each Start is a new run of the game
// with every player container, the migrations as the game runs them.
class MigrationRun {
public:
    static constexpr float Dt = 1.0f / 60.0f;

    MigrationRun() { NewEngine(); }
    ~MigrationRun() { Stop(); }

    // The engine of an older version of the game, to write its preferences
    // and database values with (the next Start uses the same files).
    engine::Engine& OldVersionEngine() { return *engine; }
    Pellan::Morsk::DB::DataBaseService& OldDatabase() {
        if (!oldDatabase) {
            oldDatabase = std::make_unique<Pellan::Morsk::DB::DataBaseService>();
            oldDatabase->Init({});
        }
        return *oldDatabase;
    }

    // A run of the game: load, migrate, and let the start-up finish; false
    // when it did not finish.
    // `pick` leaves containers out (a broken build of the game).
    bool Start(StoredCopies& cloud, std::function<std::vector<DataContainer*>(std::vector<DataContainer*>)> pick = {}) {
        Stop();
        NewEngine();
        Core::ApplicationState::Initialize();
        containers = std::make_unique<Containers>();
        manager = std::make_unique<DataManager>();
        DataManager::Services services;
        services.dataHandler = &cloud;
        services.database = database.get();
        // The game's container hands LocalData the database through injection.
        containers->local.UseDatabase(database.get());
        manager->Use(pick ? pick(containers->All()) : containers->All(), services);
        manager->OnInitFinishedFor(cloudSave);
        for (int i = 0; i < 3 && !manager->InitFinished(); ++i) {
            engine->Tick(Dt);
        }
        return manager->InitFinished();
    }

    struct Containers {
        CurrencyData currencies;
        ProgressData progress;
        PlayerAmmoInventoryData ammo;
        VehicleData vehicles;
        GunProgressData guns;
        PurchaseData purchases;
        UpgradeData upgrades;
        MetaData meta;
        PortData port;
        SettingsData settings;
        PlayerProfileData profile;
        MigratorData migrators;
        LocalData local;

        std::vector<DataContainer*> All() {
            return {&currencies, &progress, &ammo,     &vehicles, &guns,      &purchases, &upgrades,
                    &meta,       &port,     &settings, &profile,  &migrators, &local};
        }
    };

    std::unique_ptr<Containers> containers;
    std::unique_ptr<DataManager> manager;
    std::unique_ptr<Pellan::Morsk::DB::DataBaseService> database;

private:
    void NewEngine() {
        engine = std::make_unique<engine::Engine>();
        engine::ApplicationSettings app = engine->Service<engine::ApplicationService>().Settings();
        app.persistentDataPath = data.Path().string();
        app.assetsPath = PK_ASSETS_DIR; // the shipped vehicle list names the default vehicle
        engine->Service<engine::ApplicationService>().Configure(app);
        database = std::make_unique<Pellan::Morsk::DB::DataBaseService>();
    }
    void Stop() {
        manager.reset();
        containers.reset();
        if (oldDatabase) {
            oldDatabase->Dispose();
            oldDatabase.reset();
        }
        database.reset();
        engine.reset();
    }

    kit::testing::TempDir data;
    Online::CloudSaveManager cloudSave; // never started: the stored copies answer
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<Pellan::Morsk::DB::DataBaseService> oldDatabase;
};

} // namespace Game::Data::testing
