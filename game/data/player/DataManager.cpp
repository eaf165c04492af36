#include "game/data/player/DataManager.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/device/Application.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/ui/ApplicationState.h"
#include "game/core/ui/UIManager.h"
#include "game/data/migration/MigrationManager.h"
#include "game/data/migration/PrefsDataMigrator.h"
#include "game/data/migration/SqlDataMigrator.h"
#include "game/data/player/CurrencyData.h"
#include "game/data/player/DataConflictScreenProperties.h"
#include "game/data/player/GunProgressData.h"
#include "game/data/player/ICloudDataHandler.h"
#include "game/data/player/ICloudLoginHandler.h"
#include "game/data/player/ICloudSaveManager.h"
#include "game/data/player/IDataConflictScreen.h"
#include "game/data/player/MetaData.h"
#include "game/data/player/MetaDataSummary.h"
#include "game/data/player/MigratorData.h"
#include "game/data/player/PlayerAmmoInventoryData.h"
#include "game/data/player/ProgressData.h"
#include "game/data/player/RemoteDataConflictException.h"
#include "game/data/player/SettingsData.h"
#include "game/data/player/TransientData.h"
#include "game/data/player/VehicleData.h"
#include "game/data/storage/DataBaseService.h"
#include "game/online/purchase/types/PurchaseResultSignal.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/reactive/ObservableTasks.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Data {

namespace {

// A screen that is up already (an account merge's, say) would keep its own
// properties, and nobody would ever answer ours.
bool OpenConflictScreen(Core::UIManager* ui, std::shared_ptr<Online::DataConflictScreenProperties> properties) {
    if (!ui) {
        kit::Log::Error("DataManager: no UIManager to show the data conflict screen");
        return false;
    }
    if (ui->IsOpen<Online::IDataConflictScreen>()) {
        kit::Log::Error(
            "DataManager: the data conflict screen is up already; the conflict is met again at the next save");
        return false;
    }
    ui->Open<Game::Online::IDataConflictScreen>(std::move(properties));
    return true;
}

DataManager* s_instance = nullptr;

// The screen manager waits for the player data from below it, naming the
// manager without seeing its class, so the manager registers the contract of
// its listeners here (RegisteredBySource).
[[maybe_unused]] const bool s_listenersRegistered = Core::InitListenerRegistry::Register<DataManager>();

// The server object of the public profile, which the conflict screen compares.
constexpr const char* MetaDataKey = "MetaData";

std::optional<MetaDataSummary> ParseSummary(const std::string& text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        return std::nullopt;
    }
    MetaDataSummary summary;
    try {
        summary.Rank = json.value("rank", 0);
        summary.Level = json.value("level", 0);
        summary.GoldHammers = json.value("gold_hammers", int64_t{0});
        summary.UpgradePoints = json.value("upgrade_points", int64_t{0});
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
    return summary;
}

} // namespace

DataManager* DataManager::Instance() {
    return s_instance;
}

DataManager::DataManager() = default;

DataManager::~DataManager() {
    Dispose();
}

void DataManager::Inject(kit::DiContainer& container) {
    Services services;
    services.cloudSave = container.TryResolve<Online::ICloudSaveManager>();
    services.database = container.TryResolve<Pellan::Morsk::DB::DataBaseService>();
    services.signalBus = container.TryResolve<kit::SignalBus>();
    // The UI manager starts after the player data, so it is looked up only
    // when a conflict needs its screen.
    kit::DiContainer* owner = &container;
    Hooks hooks;
    hooks.openConflictScreen = [owner](std::shared_ptr<Online::DataConflictScreenProperties> properties) {
        return OpenConflictScreen(owner->TryResolve<Core::UIManager>(), std::move(properties));
    };
    hooks.closeConflictScreen = [owner] {
        if (auto* ui = owner->TryResolve<Core::UIManager>()) {
            ui->Close<Online::IDataConflictScreen>();
        }
    };
    Use(container.ResolveAll<DataContainer>(kit::Lookup::Local), services, std::move(hooks));
}

void DataManager::Use(std::vector<DataContainer*> containers, Services services, Hooks hooks) {
    _containers = std::move(containers);
    _services = services;
    for (DataContainer* container : _containers) {
        container->UseServices(this, services.signalBus);
    }
    if (!hooks.openConflictScreen) {
        Core::UIManager* ui = services.ui;
        hooks.openConflictScreen = [ui](std::shared_ptr<Online::DataConflictScreenProperties> properties) {
            return OpenConflictScreen(ui, std::move(properties));
        };
    }
    if (!hooks.closeConflictScreen) {
        Core::UIManager* ui = services.ui;
        hooks.closeConflictScreen = [ui] {
            if (ui) {
                ui->Close<Online::IDataConflictScreen>();
            }
        };
    }
    if (!hooks.reloadGame) {
        hooks.reloadGame = [] { Core::ApplicationState::ReloadGame(); };
    }
    _hooks = std::move(hooks);
}

void DataManager::UseMigrations(MigrationSteps steps) {
    _migrations = std::move(steps);
}

bool& DataManager::ShowArmoryFlag() {
    return Get<TransientData>().ShowArmory;
}

int32_t DataManager::OwnedRounds(const std::string& type) const {
    const auto* inventory = Find<PlayerAmmoInventoryData>();
    return inventory ? inventory->GetInventoryFor(type) : 0;
}

bool DataManager::HasVehiclesAndGuns() const {
    return Find<VehicleData>() != nullptr && Find<GunProgressData>() != nullptr;
}

std::vector<std::string> DataManager::UnlockedVehicles() const {
    const auto* vehicles = Find<VehicleData>();
    return vehicles ? vehicles->UnlockedVehicles() : std::vector<std::string>();
}

bool DataManager::IsGunUnlocked(const std::string& gunId) const {
    const auto* guns = Find<GunProgressData>();
    return guns && guns->IsUnlocked(gunId);
}

int DataManager::CurrentLevel() const {
    // A manager built without the progress container (tests) has no level.
    const ProgressData* progress = Find<ProgressData>();
    return progress ? progress->Level() : 0;
}

int64_t DataManager::GetCurrencyAmount(CurrencyType t) const {
    return Get<CurrencyData>().GetAmount(t);
}

void DataManager::ClearAllData() {
    // A save still queued would write the old state back after the wipe.
    _cleared = true;
    _pendingSave.reset();
    if (_services.database) {
        _services.database->ClearAllData();
    }
    if (Online::ICloudDataHandler* handler = DataHandler()) {
        handler->DeleteLocalData();
    }
}

void DataManager::OnInitFinishedFor(Online::CloudSaveManager& cloudSave) {
    // The cloud save's handlers come through Services (Inject finds the
    // manager as ICloudSaveManager): this layer only names its class.
    static_cast<void>(cloudSave);
    _work.Run(InitializeAsync(), "DataManager.InitializeAsync");
}

kit::Task<> DataManager::InitializeAsync() {
    _exitHold = engine::Application::HoldBeforeExit([this] { return IsSaving(); });
    if (_services.database) {
        _services.database->Init([this] { RunPrefsMigration(); });
    }
    auto load = LoadAllAsync();
    co_await load;
    CheckAndRunSqlDataMigration();
    bool migrated = false;
    if (_services.database) {
        if (_migrations.runMigrations) {
            migrated = _migrations.runMigrations(*this, *_services.database);
        } else if (Find<MigratorData>()) {
            // A migration that throws ends the start-up here, before anything
            // it half did can be saved.
            migrated = Migration::MigrationManager::RunMigrations(*this, *_services.database);
        }
    }
    if (migrated) {
        kit::Log::Info("DataManager: the migrations changed the player's data; saving it");
        auto save = SaveInTurnAsync(SaveRequest{ConflictResolutionType::Local, false, false});
        co_await save;
    }
    SetSubscriptions();
    s_instance = this;
    for (DataContainer* container : _containers) {
        container->OnLoaded();
    }
    auto frame = kit::NextFrame();
    co_await frame;
    _initialized.SetValue(true);
}

kit::Task<> DataManager::LoadAllAsync() {
    Online::ICloudDataHandler* handler = DataHandler();
    if (!handler) {
        throw std::logic_error("DataManager has no cloud data handler to load from");
    }
    const ConflictResolutionType resolution =
        IsLoggedIn() ? ConflictResolutionType::Remote : ConflictResolutionType::Local;
    auto populate = handler->PopulateAsync(_containers, resolution, true);
    co_await populate;
}

void DataManager::RunPrefsMigration() {
    if (!_services.database) {
        return;
    }
    if (_migrations.prefsMigration) {
        _migrations.prefsMigration(*_services.database);
        return;
    }
    PrefsDataMigrator migrator(*_services.database);
    for (DataContainer* container : _containers) {
        container->PrefsDataMigrate(migrator);
    }
}

void DataManager::CheckAndRunSqlDataMigration() {
    if (!_services.database) {
        return;
    }
    if (_migrations.sqlDataMigration) {
        _migrations.sqlDataMigration(*_services.database);
        return;
    }
    MigratorData* migratorData = Find<MigratorData>();
    if (!migratorData) {
        return;
    }
    Online::ICloudDataHandler* handler = DataHandler();
    auto loaded = [handler](DataContainer& container) {
        return handler && handler->WasLoadedFromStoredCopy(Online::ICloudDataHandler::KeyOf(container));
    };
    if (handler && handler->IsKeptOutOfSaves(Online::ICloudDataHandler::KeyOf(*migratorData))) {
        // Whether this player was migrated is unknown: running the pass would
        // overwrite a returning player's balances and level with whatever the
        // old database holds (nothing, on a new device).
        kit::Log::Error("DataManager: the stored MigratorData could not be read; the old database is not migrated "
                        "at this start");
        return;
    }
    if (!SqlDataMigrator::CanRun(*migratorData)) {
        // A player migrated elsewhere, on a device without its settings copy:
        // a first start's settings, not the constructed ones (no sound).
        SettingsData* settings = Find<SettingsData>();
        if (settings && !loaded(*settings)) {
            settings->GiveFirstStartDefaults();
        }
        return;
    }
    SqlDataMigrator migrator(*_services.database);
    std::set<const DataContainer*> fromStore;
    for (DataContainer* container : _containers) {
        if (loaded(*container)) {
            fromStore.insert(container);
        }
    }
    migrator.UseLoaded(std::move(fromStore));
    migrator.Run(_containers);
}

void DataManager::SetSubscriptions() {
    _disposables.Add(Core::ApplicationState::PostHasFocus().Subscribe([this](bool hasFocus) {
        if (!hasFocus) {
            Save(true);
        }
    }));
    if (kit::SignalBus* bus = _services.signalBus) {
        _disposables.Add(bus->Subscribe<Core::SceneChangedSignal>([this] { Save(false); }));
        _disposables.Add(bus->Subscribe<Online::PurchaseResultSignal>(
            [this] { _work.Run(SaveNextFrame(false), "DataManager.SaveNextFrame"); }));
    }
}

Online::ICloudDataHandler* DataManager::DataHandler() const {
    if (_services.dataHandler) {
        return _services.dataHandler;
    }
    return _services.cloudSave ? _services.cloudSave->DataHandler() : nullptr;
}

bool DataManager::IsLoggedIn() const {
    Online::ICloudLoginHandler* login = _services.loginHandler;
    if (!login && _services.cloudSave) {
        login = _services.cloudSave->LoginHandler();
    }
    return login && login->IsLoggedIn();
}

ConflictResolutionType DataManager::SaveResolution() const {
    // A logged-in player's save must never overwrite a newer server copy unseen.
    return IsLoggedIn() ? ConflictResolutionType::Exception : ConflictResolutionType::Local;
}

void DataManager::Save(bool localOnly) {
    if (_disposed || _cleared) {
        return;
    }
    SaveRequest request{SaveResolution(), false, localOnly};
    if (_saving) {
        // One save after the one on its way covers every ask made meanwhile;
        // it goes to the server when any of them did.
        if (_pendingSave) {
            request.localOnly = request.localOnly && _pendingSave->localOnly;
        }
        _pendingSave = request;
        return;
    }
    _work.Run(SaveInTurnAsync(request), "DataManager.Save");
}

kit::Task<> DataManager::SaveNextFrame(bool localOnly) {
    auto frame = kit::NextFrame();
    co_await frame;
    Save(localOnly);
}

void DataManager::StartPendingSave() {
    if (_disposed || _saving || !_pendingSave) {
        return;
    }
    SaveRequest request = *_pendingSave;
    _pendingSave.reset();
    if (_cleared) {
        return;
    }
    // Whether the player is logged in now, not when the save was asked for: a
    // login meanwhile must not let a Local write overwrite the server copy.
    request.resolution = SaveResolution();
    _work.Run(SaveInTurnAsync(request), "DataManager.Save");
}

kit::Task<> DataManager::SaveInTurnAsync(SaveRequest request) {
    if (_saving) {
        auto idle = [this] { return !_saving; };
        auto wait = kit::WaitUntil(idle);
        co_await wait;
    }
    _saving = true;
    struct Turn {
        DataManager* manager;
        ~Turn() {
            manager->_saving = false;
            manager->StartPendingSave();
        }
    } turn{this};
    auto save = SaveAllAsync(request.resolution, request.forceSync, request.localOnly);
    co_await save;
}

kit::Task<> DataManager::SaveAllAsync(ConflictResolutionType resolution, bool forceSync, bool localOnly) {
    for (DataContainer* container : _containers) {
        container->OnBeforeSave();
    }
    Online::ICloudDataHandler* handler = DataHandler();
    if (!handler) {
        kit::Log::Error("DataManager: no cloud data handler, the player's data was not saved");
        co_return;
    }
    // A change made while the write is on its way may have missed it.
    std::vector<uint64_t> changesBefore;
    changesBefore.reserve(_containers.size());
    for (DataContainer* container : _containers) {
        changesBefore.push_back(container->ChangeCount());
    }
    bool written = false;
    bool conflict = false;
    try {
        auto save = handler->SaveAsync(_containers, resolution, forceSync, localOnly);
        written = co_await save;
    } catch (const RemoteDataConflictException&) {
        conflict = true;
    }
    if (conflict) {
        // Every container keeps its dirty flag: nothing was taken as written.
        if (!_resolvingConflict) {
            _work.Run(ResolveRemoteDataConflict(), "DataManager.ResolveRemoteDataConflict");
        }
        co_return;
    }
    for (DataContainer* container : _containers) {
        container->OnAfterSave(written);
    }
    for (size_t i = 0; i < _containers.size(); ++i) {
        if (_containers[i]->ChangeCount() != changesBefore[i]) {
            _containers[i]->SetIsDirty(true);
        }
    }
}

kit::Task<> DataManager::ResolveRemoteDataConflict() {
    _resolvingConflict = true;
    struct Resolving {
        DataManager* manager;
        ~Resolving() { manager->_resolvingConflict = false; }
    } resolving{this};

    // The device's profile as the conflict screen compares it.
    MetaDataSummary current;
    if (MetaData* meta = Find<MetaData>()) {
        current = meta->GetSummaryWithUpdate();
    } else {
        current.Level = CurrentLevel();
    }

    Online::ICloudDataHandler* handler = DataHandler();
    std::optional<MetaDataSummary> remote;
    if (handler) {
        auto read = handler->ReadFromCloudText(MetaDataKey, nullptr);
        const std::optional<std::string> text = co_await read;
        if (text) {
            remote = ParseSummary(*text);
        }
    }
    if (!remote) {
        // Every save meets the conflict again while this lasts; one line says
        // so, instead of one per save.
        if (!_remoteMetaUnreadable) {
            _remoteMetaUnreadable = true;
            kit::Log::Error("Could not load remote meta, skip conflict resolution");
            kit::Log::Warning("DataManager: the server holds a newer copy of the player's data; the data stays unsaved "
                              "on the server, and the conflict is offered again at a save once the server's profile "
                              "can be read");
        }
        co_return;
    }
    _remoteMetaUnreadable = false;

    auto properties = std::make_shared<Online::DataConflictScreenProperties>(*remote, current, false);
    // Listening before the screen opens, so an answer given at once counts.
    auto choice = kit::WaitForNext(properties->OnSelected);
    if (!_hooks.openConflictScreen(properties)) {
        co_return;
    }
    const ConflictResolutionType answer = co_await choice;
    if (answer == ConflictResolutionType::Remote) {
        // The reload takes the screen with it; the next start loads with
        // Remote, which keeps the server's copy.
        _hooks.reloadGame();
        co_return;
    }
    auto save = SaveInTurnAsync(SaveRequest{ConflictResolutionType::Local, true, false});
    co_await save;
    _hooks.closeConflictScreen();
}

void DataManager::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    _exitHold.Dispose();
    _disposables.Dispose();
    _work.KillAll();
    if (_services.database) {
        _services.database->Dispose();
    }
    if (s_instance == this) {
        s_instance = nullptr;
    }
    _initialized.Dispose();
}

} // namespace Game::Data
