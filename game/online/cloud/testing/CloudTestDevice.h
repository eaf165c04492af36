#pragma once

// Test side: one simulated install of the game against the loopback game
// server, with its own preferences, keychain, data folder and sign-in
// services, and a stand-in for the player-data service that makes the calls
// DataManager makes (load with Remote when logged in else Local, save with
// Exception when logged in else Local, the conflict choice). Two of these on
// one rig are two devices of one player.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backends/gameserver/testing/GameServerTestRig.h"
#include "backends/signin/AppleSignIn.h"
#include "backends/signin/FacebookLogin.h"
#include "backends/signin/GooglePlayGamesSignIn.h"
#include "engine/device/PreferenceStore.h"
#include "game/core/util/time/ITimeProvider.h"
#include "game/data/player/DataContainer.h"
#include "game/data/player/IDataContainerList.h"
#include "game/data/player/RemoteDataConflictException.h"
#include "game/online/cloud/CloudSaveManager.h"
#include "game/online/cloud/PublicProfile.h"
#include "game/online/cloud/ServerCloudProvider.h"
#include "game/online/cloud/ServerDataHandler.h"
#include "game/online/login/IAccountMergeHandler.h"
#include "game/online/login/ServerLoginHandler.h"
#include "game/online/server/EnginePreferences.h"
#include "game/online/server/MemoryPreferences.h"
#include "game/online/server/MemorySecureStorage.h"
#include "game/online/server/ServerSession.h"
#include "game/online/server/SignInPlatform.h"
#include "kit/dotnet/DateTime.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Test {

// Pumps the rig until the task has completed (a test failure when it has not
// after `frames`), then hands out its result.
template <class T>
T Finish(backends::testing::GameServerTestRig& rig, kit::Task<T>& task,
         int frames = backends::testing::GameServerTestRig::DefaultMaxFrames) {
    EXPECT_TRUE(rig.PumpUntil([&] { return task.IsCompleted(); }, frames));
    return task.Result();
}

// The game's clock, moved by hand (cooldowns are 15 s of it).
class ManualClock final : public Online::ITimeProvider {
public:
    int64_t now = backends::testing::GameServerTestRig::StartTime;
    kit::DateTime UtcNow() const override { return kit::DateTime::FromUnixTimeSeconds(now); }
};

// Gold the player earns: dirty after a change, clean after a server write.
class WalletData final : public Data::DataContainer {
public:
    int64_t gold = 0;
    void Earn(int64_t amount) {
        gold += amount;
        SetDirty();
    }
    void OnAfterSave(bool cloudWriteSuccess) override {
        if (cloudWriteSuccess) {
            SetIsDirty(false);
        }
    }
    static void Describe(kit::TypeBuilder<WalletData>& t) {
        t.Name("Game.Test.WalletData").Base<Data::DataContainer>();
        t.Json("gold", &WalletData::gold);
    }
};

// Always written, like the progress container.
class ProgressTestData final : public Data::DataContainer {
public:
    int level = 1;
    std::vector<std::string> missions;
    bool IsDirty() const override { return true; }
    static void Describe(kit::TypeBuilder<ProgressTestData>& t) {
        t.Name("Game.Test.ProgressTestData").Base<Data::DataContainer>();
        t.Json("level", &ProgressTestData::level);
        t.Json("missions", &ProgressTestData::missions);
    }
};

// The public summary other players read (and the account merge compares).
class MetaData final : public Data::DataContainer {
public:
    int level = 1;
    std::string DisplayName;
    bool IsDirty() const override { return true; }
    bool IsPublicRead() const override { return true; }
    static void Describe(kit::TypeBuilder<MetaData>& t) {
        t.Name("Game.Test.MetaData").Base<Data::DataContainer>();
        t.Json("level", &MetaData::level);
        t.Json("display_name", &MetaData::DisplayName);
    }
};

// Kept on the device only.
class DeviceSettingsData final : public Data::DataContainer {
public:
    bool sound = true;
    bool SyncWithRemote() const override { return false; }
    static void Describe(kit::TypeBuilder<DeviceSettingsData>& t) {
        t.Name("Game.Test.DeviceSettingsData").Base<Data::DataContainer>();
        t.Json("sound", &DeviceSettingsData::sound);
    }
};

// Answers the account-merge question with a fixed choice and records what it
// was told.
class ScriptedMergeHandler final : public Online::IAccountMergeHandler {
public:
    Data::ConflictResolutionType answer = Data::ConflictResolutionType::Remote;
    int asked = 0;
    std::vector<Data::ConflictResolutionType> merged;
    kit::Task<Data::ConflictResolutionType> GetAccountMergeType(const Online::PublicProfile&,
                                                                const Online::PublicProfile&) override {
        ++asked;
        co_return answer;
    }
    void OnAccountMerged(Data::ConflictResolutionType resolution) override { merged.push_back(resolution); }
};

enum class SaveOutcome { Pending, Saved, NotSaved, Conflict };

// Where a device keeps its preferences between runs.
enum class DevicePreferences {
    Memory, // in the object (prefs)
    File,   // "prefs.json" in the device's data folder, read anew by every run
};

// One install: what stays on the device between runs lives in the object
// (preferences, keychain, data folder); Start and Stop are a run of the game.
class CloudTestDevice final : public Data::IDataContainerList {
public:
    CloudTestDevice(backends::testing::GameServerTestRig& rig, std::string name, uint64_t idSeed,
                    DevicePreferences kept = DevicePreferences::Memory)
        : _rig(rig), _name(std::move(name)), _folder(rig.Folder() / _name), _idSeed(idSeed), _kept(kept) {
        kit::RegisterTypes<WalletData, ProgressTestData, MetaData, DeviceSettingsData>();
        signIn = std::make_unique<Online::SignInPlatform>(rig.Engine(), rig.SignIn());
    }
    ~CloudTestDevice() override { Stop(); }

    // The preferences this device's runs use.
    Online::IPreferences& Prefs() {
        if (_kept == DevicePreferences::Memory) {
            return prefs;
        }
        if (!_fileStore) {
            _fileStore = std::make_unique<engine::PreferenceStore>(_rig.Engine(), PrefsFile());
            _filePrefs = std::make_unique<Online::EnginePreferences>(_fileStore.get());
        }
        return *_filePrefs;
    }
    std::string PrefsFile() const { return _folder + "/" + std::string(engine::PreferenceStore::FileName); }
    const std::string& Folder() const { return _folder; }

    // A run of the game: containers at their start values, the cloud save
    // started; true once it reported ready (within `maxFrames`).
    bool Start(int maxFrames = 400) {
        Stop();
        // A new run reads the preferences file anew.
        _filePrefs.reset();
        _fileStore.reset();
        wallet = std::make_unique<WalletData>();
        progress = std::make_unique<ProgressTestData>();
        meta = std::make_unique<MetaData>();
        settings = std::make_unique<DeviceSettingsData>();
        _list = {wallet.get(), progress.get(), meta.get(), settings.get()};
        Online::ServerSessionSettings sessionSettings;
        for (auto env : {Online::ServerClientEnvironment::Dev, Online::ServerClientEnvironment::Prod}) {
            sessionSettings.baseUrls[env] = _rig.Server().BaseUrl();
        }
        sessionSettings.deviceAuthRetrySeconds = 1.0;
        Online::ServerDeviceServices device;
        device.preferences = &Prefs();
        device.secureStorage = &keychain;
        device.dataFolder = _folder;
        device.signIn = signIn.get();
        device.time = &clock;
        const uint64_t seed = _idSeed;
        // A later id of the same device (its preferences lost) is another one.
        device.newDeviceId = [seed, made = &_idsMade] {
            return "device-" + std::to_string(seed) + "-0000-000" + std::to_string((*made)++);
        };
        session = std::make_unique<Online::ServerSession>(sessionSettings, device);
        provider = std::make_unique<Online::ServerCloudProvider>();
        provider->Use(*session, &mergeHandler);
        manager = std::make_unique<Online::CloudSaveManager>();
        manager->Use(*provider, nullptr);
        _startup = manager->Initialize("publisher-" + _name);
        return _rig.PumpUntil([this] { return manager->InitFinished(); }, maxFrames);
    }

    void Stop() {
        _startup.Kill();
        manager.reset();
        provider.reset();
        session.reset();
        _list.clear();
        // Written as a quitting game writes them, so a test may then change
        // the file under the next run.
        if (_fileStore) {
            _fileStore->Save();
        }
    }

    Online::ServerDataHandler& Data() { return provider->DataHandler(); }
    Online::ServerLoginHandler& Login() { return provider->LoginHandler(); }
    bool LoggedIn() { return Login().IsLoggedIn(); }
    const std::vector<Data::DataContainer*>& Containers() const override { return _list; }

    // What DataManager does at start: load, then OnLoaded.
    bool Load(int maxFrames = 400) {
        auto task = LoadTask();
        const bool done = _rig.PumpUntil([&] { return task.IsCompleted(); }, maxFrames);
        return done && task.IsCompletedSuccessfully();
    }
    // What DataManager does at a scene change (or, localOnly, at a focus loss).
    SaveOutcome Save(bool localOnly = false, int maxFrames = 400) {
        SaveOutcome outcome = SaveOutcome::Pending;
        auto task = SaveTask(localOnly, outcome);
        _rig.PumpUntil([&] { return task.IsCompleted(); }, maxFrames);
        return outcome;
    }
    // The conflict choice "this device".
    SaveOutcome ChooseLocal(int maxFrames = 400) {
        SaveOutcome outcome = SaveOutcome::Pending;
        auto task = SaveWith(Data::ConflictResolutionType::Local, true, false, outcome);
        _rig.PumpUntil([&] { return task.IsCompleted(); }, maxFrames);
        return outcome;
    }
    // The conflict choice "the server": the game starts again and loads.
    bool ChooseRemote() { return Start() && Load(); }

    // Links Google Play Games (the same player id on every device).
    bool LogInWithGoogle(int maxFrames = 600) {
        auto task = Login().Login(Online::LoginType::GooglePlay);
        const bool done = _rig.PumpUntil([&] { return task.IsCompleted(); }, maxFrames);
        return done && task.IsCompletedSuccessfully() && task.Result();
    }

    std::string DeviceId() {
        return session ? session->DeviceId() : Prefs().GetString(Online::ServerSession::DeviceIdKey);
    }
    std::string CopyFolder() { return _folder + "/cloud_" + DeviceId(); }

    Online::MemoryPreferences prefs;
    Online::MemorySecureStorage keychain;
    ManualClock clock;
    ScriptedMergeHandler mergeHandler;
    std::unique_ptr<Online::SignInPlatform> signIn;
    std::unique_ptr<Online::ServerSession> session;
    std::unique_ptr<Online::ServerCloudProvider> provider;
    std::unique_ptr<Online::CloudSaveManager> manager;
    std::unique_ptr<WalletData> wallet;
    std::unique_ptr<ProgressTestData> progress;
    std::unique_ptr<MetaData> meta;
    std::unique_ptr<DeviceSettingsData> settings;

private:
    kit::Task<> LoadTask() {
        const auto resolution = LoggedIn() ? Data::ConflictResolutionType::Remote : Data::ConflictResolutionType::Local;
        auto populate = Data().PopulateAsync(_list, resolution, true);
        co_await populate;
        for (auto* container : _list) {
            container->OnLoaded();
        }
    }
    kit::Task<> SaveTask(bool localOnly, SaveOutcome& outcome) {
        const auto resolution =
            LoggedIn() ? Data::ConflictResolutionType::Exception : Data::ConflictResolutionType::Local;
        auto save = SaveWith(resolution, false, localOnly, outcome);
        co_await save;
    }
    kit::Task<> SaveWith(Data::ConflictResolutionType resolution, bool forceSync, bool localOnly,
                         SaveOutcome& outcome) {
        for (auto* container : _list) {
            container->OnBeforeSave();
        }
        std::vector<uint64_t> changesBefore;
        for (auto* container : _list) {
            changesBefore.push_back(container->ChangeCount());
        }
        try {
            auto save = Data().SaveAsync(_list, resolution, forceSync, localOnly);
            const bool written = co_await save;
            for (auto* container : _list) {
                container->OnAfterSave(written);
            }
            // As DataManager: what changed while the save was on its way
            // stays marked for the next one.
            for (size_t i = 0; i < _list.size(); ++i) {
                if (_list[i]->ChangeCount() != changesBefore[i]) {
                    _list[i]->SetIsDirty(true);
                }
            }
            outcome = written ? SaveOutcome::Saved : SaveOutcome::NotSaved;
        } catch (const Data::RemoteDataConflictException&) {
            outcome = SaveOutcome::Conflict;
        }
    }

    backends::testing::GameServerTestRig& _rig;
    std::string _name;
    std::string _folder;
    uint64_t _idSeed;
    int _idsMade = 0;
    DevicePreferences _kept;
    std::unique_ptr<engine::PreferenceStore> _fileStore;
    std::unique_ptr<Online::EnginePreferences> _filePrefs;
    std::vector<Data::DataContainer*> _list;
    kit::Task<> _startup;
};

} // namespace Game::Test
