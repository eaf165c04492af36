#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/LocalCrossPromotion.h"
#include "backends/publisher/LocalDebugAbManager.h"
#include "backends/publisher/LocalFrameRateCounter.h"
#include "backends/publisher/LocalLocalizationTable.h"
#include "backends/publisher/LocalPublisherAds.h"
#include "backends/publisher/LocalPublisherAnalytics.h"
#include "backends/publisher/LocalPublisherStore.h"
#include "backends/publisher/LocalRemoteSettings.h"
#include "backends/publisher/PublisherSdkSettings.h"
#include "backends/signin/DelayedCalls.h"
#include "kit/reactive/Subject.h"

namespace backends {

// The publisher SDK on this machine. What it reads, all optional:
//   shipped resources  "Publisher/RemoteSettings" (the A/B catalogue, see
//                      LocalRemoteSettings), "Publisher/Products" (the store's
//                      catalogue), "Publisher/CrossPromotion", "Localization/<code>"
//   data folder        "Publisher/RemoteSettings.json" (laid over the shipped
//                      catalogue)
// What it keeps in the data folder: "Publisher/user_id", the debug A/B choice
// "Publisher/DebugAbConfiguration.json", the ad counts "Publisher/AdCounts.json",
// the store account "Publisher/StoreAccount.json" and the analytics buffer
// "PellanAnalyticsSDK/events.jsonl".
//
// Start-up ends `startupFrames` frames after Initialize with the configured
// outcome. A run whose start failed, or whose remote settings timed out, has
// no A/B values and no cohorts; after a failed start ads never load and the
// store and the cross promotion refuse to start.
//
// Files are read when the SDK is built (the user id is made then on a first
// run), so configure the loop's application before building one.
class LocalPublisherSdk final : public IPublisherSdk {
public:
    static constexpr const char* UserIdFile = "Publisher/user_id";
    static constexpr const char* RemoteSettingsOverrideFile = "Publisher/RemoteSettings.json";
    static constexpr const char* DebugAbFile = "Publisher/DebugAbConfiguration.json";
    static constexpr const char* AdCountsFile = "Publisher/AdCounts.json";
    static constexpr const char* StoreAccountFile = "Publisher/StoreAccount.json";
    static constexpr const char* SettingsOverrideFile = "Publisher/SdkSettings.json";
    static constexpr const char* AnalyticsBufferFile = "PellanAnalyticsSDK/events.jsonl";

    LocalPublisherSdk(kit::MainLoop& loop, PublisherSdkSettings settings);
    ~LocalPublisherSdk() override;
    LocalPublisherSdk(const LocalPublisherSdk&) = delete;
    LocalPublisherSdk& operator=(const LocalPublisherSdk&) = delete;

    // A run's settings: the shipped "Publisher/SdkSettings", then the data
    // folder's "Publisher/SdkSettings.json" over it.
    static PublisherSdkSettings LoadSettings(kit::MainLoop& loop);

    // Outcomes may be changed between calls; each answer reads them when it
    // is given.
    PublisherSdkSettings& Settings() { return _settings; }

    void Initialize() override;
    bool IsInitialized() const override { return _result && _result->Success; }
    kit::Observable<SdkInitializationResult> InitializationFinished() const override;
    bool IsRemoteSettingsTimedOut() const override { return _timedOut; }
    void NotifyGameInteractive() override;
    bool IsGameInteractive() const override { return _interactive; }
    std::vector<std::string> GetPlayerCohorts() const override { return _remote.CohortNames(); }
    std::string GetUserId() const override { return _userId; }
    void ShowPrivacySettings(std::function<void()> onClosed) override;
    bool IsPrivacySettingsShowing() const override { return _privacyShowing; }
    void RequestAppUpdateStatus(std::function<void(AppUpdateStatus)> onStatus) override;
    void ReportException(std::string_view message) override;

    IRemoteSettings& RemoteSettings() override { return _remote; }
    IDebugAbManager& DebugAbManager() override { return _debugAb; }
    IPublisherAnalytics& Analytics() override { return _analytics; }
    IPublisherAds& Ads() override { return _ads; }
    IPublisherStore& Store() override { return _store; }
    ILocalizationTable& Localization() override { return _localization; }
    ICrossPromotion& CrossPromotion() override { return _crossPromotion; }
    IFrameRateCounter& FrameRateCounter() override { return _frameRateCounter; }

    // The stand-in's side, for tests and tools.
    bool HasFinishedStartup() const { return _result.has_value(); }
    // The player closes the privacy view.
    void ClosePrivacySettings();
    const std::vector<std::string>& ReportedExceptions() const { return _exceptions; }
    LocalRemoteSettings& LocalRemote() { return _remote; }
    LocalDebugAbManager& LocalDebugAb() { return _debugAb; }
    LocalPublisherAnalytics& LocalAnalytics() { return _analytics; }
    LocalPublisherAds& LocalAds() { return _ads; }
    LocalPublisherStore& LocalStore() { return _store; }
    LocalLocalizationTable& LocalLocalization() { return _localization; }
    LocalCrossPromotion& LocalCrossPromo() { return _crossPromotion; }

private:
    struct InitState;

    void LoadShippedData();
    void LoadUserId();
    void Finish();
    void PlaceDevice();

    kit::MainLoop& _loop;
    PublisherSdkSettings _settings;
    std::string _dataPath;
    std::string _userId;
    // A new id was handed to the loop's disk queue.
    bool _userIdHandedOver = false;
    bool _initializeCalled = false;
    std::optional<SdkInitializationResult> _result;
    bool _timedOut = false;
    bool _interactive = false;
    bool _privacyShowing = false;
    uint64_t _privacyGeneration = 0;
    std::vector<std::function<void()>> _privacyClosed;
    std::vector<std::string> _exceptions;
    std::shared_ptr<InitState> _init;

    LocalRemoteSettings _remote;
    LocalDebugAbManager _debugAb;
    LocalPublisherAnalytics _analytics;
    LocalPublisherAds _ads;
    LocalPublisherStore _store;
    LocalLocalizationTable _localization;
    LocalCrossPromotion _crossPromotion;
    LocalFrameRateCounter _frameRateCounter;
    DelayedCalls _calls;
};

} // namespace backends
