/*
 * Plays the publisher SDK locally, with outcomes taken from its settings instead of a network.
 * Construction reads or makes the user id and loads the catalogues; Initialize then posts Finish,
 * which fixes the result, places the device in its cohorts, starts the parts and announces the
 * outcome last. Start-up, the timed closing of the privacy view and the update status all go
 * through the same delayed calls.
 */
#include "backends/publisher/LocalPublisherSdk.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>

#include "backends/signin/ShortId.h"
#include "engine/device/ApplicationService.h"
#include "engine/device/DiskQueue.h"
#include "engine/device/Files.h"
#include "engine/device/ResourceStore.h"
#include "kit/core/Log.h"
#include "kit/dotnet/SeededRandom.h"

namespace backends {
namespace {

std::string InData(const std::string& dataPath, const char* relative) {
    return engine::Files::Combine(dataPath, relative);
}

std::optional<std::string> ReadIfPresent(const std::string& path) {
    if (!engine::Files::Exists(path)) {
        return std::nullopt;
    }
    return engine::Files::ReadAllText(path);
}

// Accepts 1 to 64 letters, digits or hyphens, so "../../etc/passwd" fails at its first dot. The
// character is taken as unsigned because isalnum is undefined for negative values.
bool IsUserId(const std::string& text) {
    return !text.empty() && text.size() <= 64 &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalnum(c) || c == '-'; });
}

// base() turns the reverse iterator into the position just after the last non-space character, so
// only the tail is erased. Text of spaces alone is already empty after the first erase, and the
// second then has nothing to remove.
std::string Trim(std::string text) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

} // namespace

// Outlives the SDK, so a subscription made through an observable handed out
// earlier cannot reach a destroyed object.
struct LocalPublisherSdk::InitState {
    std::optional<SdkInitializationResult> result;
    kit::Subject<SdkInitializationResult> finished;
};

// Members are built in the header's declaration order, so _settings, _dataPath and _remote must
// stay declared ahead of the parts that take them here. The hooks capture `this` and look at the
// SDK's state when they are called, not now.
LocalPublisherSdk::LocalPublisherSdk(kit::MainLoop& loop, PublisherSdkSettings settings)
    : _loop(loop), _settings(std::move(settings)),
      _dataPath(loop.Service<engine::ApplicationService>().PersistentDataPath()), _init(std::make_shared<InitState>()),
      _debugAb(loop, _remote, InData(_dataPath, DebugAbFile),
               LocalDebugAbManager::Hooks{[this] { return IsInitialized() && _settings.debugConfigurationsLoad; },
                                          [this] { PlaceDevice(); }}),
      _analytics(loop, InData(_dataPath, AnalyticsBufferFile)), _ads(loop, _settings, InData(_dataPath, AdCountsFile)),
      _store(loop, _settings, InData(_dataPath, StoreAccountFile)), _crossPromotion(loop, _settings),
      _frameRateCounter(loop), _calls(loop) {
    LoadUserId();
    LoadShippedData();
}

LocalPublisherSdk::~LocalPublisherSdk() {
    _init->finished.Dispose();
    // The next start in this process reads the id from the file.
    if (_userIdHandedOver) {
        // Needed only when this object made the id; one read from the file has no write waiting.
        // Without a queue there is nothing to drain.
        if (engine::DiskQueue* queue = _loop.FindService<engine::DiskQueue>()) {
            queue->Drain();
        }
    }
}

// The second Apply changes only the keys its text names: shipped startupFrames 7 with an override
// of 2 gives 2, and a key found only in the shipped text keeps that value.
PublisherSdkSettings LocalPublisherSdk::LoadSettings(kit::MainLoop& loop) {
    PublisherSdkSettings settings;
    if (auto shipped = loop.Service<engine::ResourceStore>().LoadText("Publisher/SdkSettings")) {
        settings.Apply(shipped->text, shipped->path);
    }
    const std::string overridePath =
        InData(loop.Service<engine::ApplicationService>().PersistentDataPath(), SettingsOverrideFile);
    if (auto text = ReadIfPresent(overridePath)) {
        settings.Apply(*text, overridePath);
    }
    return settings;
}

// Only loads data; no cohort is chosen before Finish calls PlaceDevice.
void LocalPublisherSdk::LoadShippedData() {
    auto& resources = _loop.Service<engine::ResourceStore>();
    std::optional<LocalRemoteSettings::Source> shipped;
    if (auto text = resources.LoadText("Publisher/RemoteSettings")) {
        shipped = LocalRemoteSettings::Source{text->path, text->text};
    }
    std::optional<LocalRemoteSettings::Source> overrides;
    const std::string overridePath = InData(_dataPath, RemoteSettingsOverrideFile);
    if (auto text = ReadIfPresent(overridePath)) {
        overrides = LocalRemoteSettings::Source{overridePath, *text};
    }
    _remote.LoadCatalogue(shipped, overrides);
    _debugAb.ReadApplied();

    if (auto products = resources.LoadText("Publisher/Products")) {
        _store.LoadCatalogue(products->text, products->path);
    }
    if (auto campaigns = resources.LoadText("Publisher/CrossPromotion")) {
        _crossPromotion.LoadCampaigns(campaigns->text, campaigns->path);
    }
    for (const auto& language : resources.LoadAllTexts("Localization")) {
        _localization.AddLanguage(language->name, language->text, language->path);
    }
}

// The same seed makes the same id, so a fresh data folder gives repeatable runs. A damaged file is
// logged and then overwritten by the new id.
void LocalPublisherSdk::LoadUserId() {
    const std::string path = InData(_dataPath, UserIdFile);
    if (auto text = ReadIfPresent(path)) {
        std::string id = Trim(*text);
        if (IsUserId(id)) {
            _userId = std::move(id);
            return;
        }
        kit::Log::Error("Publisher SDK: " + path + " does not hold a user id; a new one is made");
    }
    kit::SeededRandom random(_settings.userIdSeed);
    static constexpr char Hex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) {
        // The bound has to be exclusive: 0 to 15 are the digits, and index 16 would be the
        // terminating zero.
        id += Hex[random.Next(16)];
    }
    _userId = id;
    // The SDK keeps its own file: the start-up does not wait for its disk.
    _userIdHandedOver = true;
    // Both lambdas own copies of what they use and do not touch the SDK. A failed write costs only
    // the next run, as _userId is already set for this one.
    _loop.Service<engine::DiskQueue>().Submit(
        [path, text = id + "\n"] {
            const std::string folder = std::filesystem::path(path).parent_path().string();
            return engine::DiskQueue::Outcome{
                engine::Files::CreateDirectory(folder) && engine::Files::WriteAllText(path, text), {}};
        },
        [path](const engine::DiskQueue::Outcome& outcome) {
            if (!outcome.ok) {
                kit::Log::Error("Publisher SDK: cannot keep the user id in " + path + "; the next run makes another");
            }
        });
}

void LocalPublisherSdk::Initialize() {
    if (_initializeCalled) {
        return;
    }
    // Never reset, so a failed start is not retried by a second call.
    _initializeCalled = true;
    _calls.Post(_settings.startupFrames, [this] { Finish(); });
}

void LocalPublisherSdk::Finish() {
    SdkInitializationResult result;
    result.Success = _settings.startupSucceeds;
    if (!result.Success) {
        result.Error = "start-up failed";
    }
    // A timeout counts only on top of a successful start; a failed one reports false here even
    // when the setting is on.
    _timedOut = result.Success && _settings.remoteSettingsTimedOut;
    // Must come before PlaceDevice, which asks IsInitialized and would otherwise clear the A/B
    // values of a good start.
    _result = result;
    PlaceDevice();
    if (result.Success) {
        kit::Log::Info("Publisher SDK: started, user " + ShortId::Of(_userId));
        if (_timedOut) {
            kit::Log::Warning("Publisher SDK: remote settings timed out; no A/B values this run");
        }
        _ads.Start();
    } else {
        kit::Log::Error("Publisher SDK: " + result.Error);
    }
    // Unlike the ads, the store and the cross promotion are told about a failed start too.
    _store.Start(result.Success);
    _crossPromotion.Start(result.Success);

    // The local copy keeps the state alive through both notifications, even if a callback destroys
    // the SDK. The result is stored before OnNext, so a subscription made inside a callback gets
    // it replayed.
    auto init = _init;
    init->result = result;
    init->finished.OnNext(result);
    init->finished.OnCompleted();
}

// Also runs as a hook of the debug manager, so a changed debug choice can move the device during a
// run.
void LocalPublisherSdk::PlaceDevice() {
    if (IsInitialized() && !_timedOut) {
        _remote.Assign(_userId, _debugAb.AppliedCohortIds());
    } else {
        _remote.Clear();
    }
}

// Captures the shared state, not the SDK. After the start a subscriber gets result and completion
// inside Subscribe, and an empty disposable since nothing is left to cancel.
kit::Observable<SdkInitializationResult> LocalPublisherSdk::InitializationFinished() const {
    return kit::Observable<SdkInitializationResult>(
        [init = _init](kit::Observer<SdkInitializationResult> observer) -> kit::Disposable {
            if (init->result) {
                observer.OnNext(*init->result);
                observer.OnCompleted();
                return {};
            }
            return init->finished.Subscribe(std::move(observer));
        });
}

void LocalPublisherSdk::NotifyGameInteractive() {
    if (!_interactive) {
        _interactive = true;
        kit::Log::Info("Publisher SDK: game is interactive");
    }
}

// A call while the view is open only adds its callback; one closing answers them all. A negative
// privacyCloseFrames posts no closing.
void LocalPublisherSdk::ShowPrivacySettings(std::function<void()> onClosed) {
    if (onClosed) {
        _privacyClosed.push_back(std::move(onClosed));
    }
    if (_privacyShowing) {
        return;
    }
    _privacyShowing = true;
    // Opening and closing both raise the number, so an old timer cannot close a later view. Opened
    // at 1, closed by the player at 2, reopened at 3: the first timer still holds 1 and does
    // nothing.
    const uint64_t generation = ++_privacyGeneration;
    if (_settings.privacyCloseFrames >= 0) {
        _calls.Post(_settings.privacyCloseFrames, [this, generation] {
            if (generation == _privacyGeneration) {
                ClosePrivacySettings();
            }
        });
    }
}

void LocalPublisherSdk::ClosePrivacySettings() {
    if (!_privacyShowing) {
        return;
    }
    _privacyShowing = false;
    ++_privacyGeneration;
    // Taken out before the loop, so a callback that shows the view again registers for the next
    // closing and does not change the list being walked.
    auto callbacks = std::move(_privacyClosed);
    _privacyClosed.clear();
    for (auto& callback : callbacks) {
        callback();
    }
}

void LocalPublisherSdk::RequestAppUpdateStatus(std::function<void(AppUpdateStatus)> onStatus) {
    _calls.Post(1, [this, onStatus = std::move(onStatus)] {
        if (onStatus) {
            onStatus(_settings.appUpdateStatus);
        }
    });
}

void LocalPublisherSdk::ReportException(std::string_view message) {
    _exceptions.emplace_back(message);
}

} // namespace backends
