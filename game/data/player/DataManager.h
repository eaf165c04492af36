#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/core/startup/IInitializableAfter.h"
#include "game/core/startup/IRequireInit.h"
#include "game/core/ui/IShowArmoryFlag.h"
#include "game/data/config/sections/weapons/IAmmoPlayerData.h"
#include "game/data/player/ConflictResolutionType.h"
#include "game/data/player/DataContainer.h"
#include "game/data/player/IDataContainerList.h"
#include "game/core/types/CurrencyType.h"
#include "kit/core/Disposable.h"
#include "kit/di/DiFwd.h"
#include "kit/di/IDisposable.h"
#include "kit/reactive/ReactiveProperty.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace Pellan::Morsk::DB {
class DataBaseService;
}
namespace Game::Core {
class UIManager;
}
namespace Game::Online {
class CloudSaveManager;
class DataConflictScreenProperties;
class ICloudDataHandler;
class ICloudLoginHandler;
class ICloudSaveManager;
} // namespace Game::Online

namespace Game::Data {

// The player's saved state: every data container, in binding order, loaded
// once the cloud save has started (from the game server when a player is
// logged in, else from the device copy) and saved on every scene change,
// one frame after every purchase result, and to the device only when the
// application loses focus. The rest of the game reaches a container only
// through Get<T>.
//
// Saves never overlap: a save asked for while one is on its way waits and
// goes right after it (several such asks make one save). A container changed
// while its write was on its way is marked dirty again afterwards, so the
// change goes with the next save instead of being taken for written.
//
// A logged-in player's save that meets a newer server copy shows the
// data-conflict screen: the server's copy reloads the game, the device's
// copy overwrites the server. When the server's profile cannot be read, the
// conflict cannot be shown: that is logged once (not at every save), the
// data stays dirty, and every later save meets the conflict again until the
// profile reads.
class DataManager final : public IDataContainerList,
                          public Core::IRequireInit,
                          public Core::IInitializableAfter<Online::CloudSaveManager>,
                          public Core::IShowArmoryFlag,
                          public Pellan::PellanKeltaIntegration::Load::IAmmoPlayerData,
                          public kit::IDisposable {
public:
    // What the manager works with, for a manager built by hand. Null members
    // are left out: no database means no migrations, no UI no conflict
    // screen; the cloud handlers default to the cloud save's (Inject finds
    // it; the cloud save sits above the player data, which knows it as
    // ICloudSaveManager).
    struct Services {
        Online::ICloudSaveManager* cloudSave = nullptr;
        Online::ICloudDataHandler* dataHandler = nullptr;
        Online::ICloudLoginHandler* loginHandler = nullptr;
        Pellan::Morsk::DB::DataBaseService* database = nullptr;
        kit::SignalBus* signalBus = nullptr;
        Core::UIManager* ui = nullptr;
    };
    // The places where the manager hands over to the screens and the
    // application; unset members use the UI manager and ApplicationState.
    struct Hooks {
        // False when the screen could not be shown (say, one is up already).
        std::function<bool(std::shared_ptr<Online::DataConflictScreenProperties>)> openConflictScreen;
        std::function<void()> closeConflictScreen;
        std::function<void()> reloadGame;
    };

    // Set once loading and migration are done; null before and after disposal.
    static DataManager* Instance();

    DataManager();
    ~DataManager() override;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    // Takes every DataContainer bound for it, in binding order, and the services.
    void Inject(kit::DiContainer& container);
    void Use(std::vector<DataContainer*> containers, Services services, Hooks hooks = {});

    // The first container that is a T. Valid before start-up has finished.
    // Throws std::out_of_range "Container does not exist" when none is.
    template <class T> T& Get() const {
        if (T* found = Find<T>()) {
            return *found;
        }
        throw std::out_of_range("Container does not exist");
    }
    const std::vector<DataContainer*>& Containers() const override { return _containers; }

    // TransientData's armory flag, for the screen manager; throws as Get.
    bool& ShowArmoryFlag() override;

    // The ammunition section's questions, from the containers.
    bool IsLoadedPlayerData() const override { return Instance() == this; }
    int32_t OwnedRounds(const std::string& type) const override;
    bool HasVehiclesAndGuns() const override;
    std::vector<std::string> UnlockedVehicles() const override;
    bool IsGunUnlocked(const std::string& gunId) const override;

    // The player's level (ProgressData); 0 without a progress container.
    int CurrentLevel() const;
    // CurrencyData's balance; throws as Get and as CurrencyData::GetAmount.
    int64_t GetCurrencyAmount(CurrencyType t) const;

    // False until start-up has finished, then true for the rest of the run.
    const kit::IReadOnlyReactiveProperty<bool>& Initialized() const { return _initialized; }
    bool InitFinished() const override { return _initialized.Value(); }

    // A save is on its way or waiting for its turn. While it is, the host
    // holds a pause, a quit or the end of a run back for a bounded time
    // (engine::Application::HoldBeforeExit), so that the server's answer is
    // recorded: a data folder copied or restored afterwards knows what the
    // server holds.
    bool IsSaving() const { return _saving || _pendingSave.has_value(); }

    // Empties the key-value database and deletes the device copy of the
    // cloud data; the containers in memory stay as they are (the callers
    // reload the game afterwards).
    void ClearAllData();

    // Starts the start-up sequence without waiting for it.
    void OnInitFinishedFor(Online::CloudSaveManager& cloudSave) override;

    void Dispose() override;

    // The migration steps, for the code that owns the older storage and the
    // migrations. Each is given the database; the versioned migrations
    // answer whether any of them changed the data (which saves it).
    struct MigrationSteps {
        // Once, when the database file had to be created.
        std::function<void(Pellan::Morsk::DB::DataBaseService&)> prefsMigration;
        // After the load; the step itself decides whether it already ran.
        std::function<void(Pellan::Morsk::DB::DataBaseService&)> sqlDataMigration;
        std::function<bool(DataManager&, Pellan::Morsk::DB::DataBaseService&)> runMigrations;
    };
    void UseMigrations(MigrationSteps steps);

private:
    struct SaveRequest {
        ConflictResolutionType resolution = ConflictResolutionType::Local;
        bool forceSync = false;
        bool localOnly = false;
    };

    kit::Task<> InitializeAsync();
    kit::Task<> LoadAllAsync();
    void Save(bool localOnly);
    kit::Task<> SaveNextFrame(bool localOnly);
    // Waits for the save on its way, then saves; no two saves overlap.
    kit::Task<> SaveInTurnAsync(SaveRequest request);
    kit::Task<> SaveAllAsync(ConflictResolutionType resolution, bool forceSync, bool localOnly);
    void StartPendingSave();
    kit::Task<> ResolveRemoteDataConflict();
    void RunPrefsMigration();
    void CheckAndRunSqlDataMigration();
    void SetSubscriptions();
    Online::ICloudDataHandler* DataHandler() const;
    bool IsLoggedIn() const;
    ConflictResolutionType SaveResolution() const;

    std::vector<DataContainer*> _containers;
    Services _services;
    Hooks _hooks;
    MigrationSteps _migrations;
    kit::BoolReactiveProperty _initialized{false};
    kit::CompositeDisposable _disposables;
    kit::Disposable _exitHold;
    kit::TaskGroup _work;
    bool _saving = false;
    std::optional<SaveRequest> _pendingSave;
    bool _resolvingConflict = false;
    // The server's profile could not be read at the last conflict: said once,
    // until it can be read again.
    bool _remoteMetaUnreadable = false;
    bool _disposed = false;
    // After ClearAllData nothing is written again: its callers reload.
    bool _cleared = false;
};

} // namespace Game::Data
