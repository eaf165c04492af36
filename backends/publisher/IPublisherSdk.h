#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/reactive/Observable.h"
#include "kit/reflect/ReflectFwd.h"

namespace backends {

class IRemoteSettings;
class IDebugAbManager;
class IPublisherAnalytics;
class IPublisherAds;
class IPublisherStore;
class ILocalizationTable;
class ICrossPromotion;
class IFrameRateCounter;

// How the SDK's start-up ended. A failed start still ends: the game goes on
// without A/B values, ads or purchases.
struct SdkInitializationResult {
    bool Success = false;
    std::string Error; // empty on success
};

// What the SDK's app information says about this build.
enum class AppUpdateStatus { SAME_VERSION = 0, TEST_MODE = 1, NEED_UPDATE = 2, UNKNOWN = 3 };
void Describe(kit::EnumBuilder<AppUpdateStatus>& e);

// The publisher SDK as the game uses it: its start-up, the player's A/B
// identity, the privacy view and the exception report here; everything else
// through the parts below. Callbacks and events run on the main loop, never
// inside the call that asked.
class IPublisherSdk {
public:
    virtual ~IPublisherSdk() = default;

    // Starts the SDK; the finished event follows on a later frame. A second
    // call does nothing.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    // Fires once with the outcome, then completes. Subscribing after the
    // start-up has ended delivers the outcome at once, so a listener that comes
    // late cannot wait for ever.
    virtual kit::Observable<SdkInitializationResult> InitializationFinished() const = 0;
    // Whether the remote-settings fetch of this run gave up waiting.
    virtual bool IsRemoteSettingsTimedOut() const = 0;

    // The game has finished loading and the player can act.
    virtual void NotifyGameInteractive() = 0;
    virtual bool IsGameInteractive() const = 0;

    // Names of the A/B cohorts the player is in, in test order.
    virtual std::vector<std::string> GetPlayerCohorts() const = 0;
    // Created on the device's first run and kept.
    virtual std::string GetUserId() const = 0;

    // Opens the privacy (consent) settings; onClosed runs when the player
    // closes them.
    virtual void ShowPrivacySettings(std::function<void()> onClosed) = 0;
    virtual bool IsPrivacySettingsShowing() const = 0;

    virtual void RequestAppUpdateStatus(std::function<void(AppUpdateStatus)> onStatus) = 0;

    // An exception the game caught and carries on after.
    virtual void ReportException(std::string_view message) = 0;

    virtual IRemoteSettings& RemoteSettings() = 0;
    virtual IDebugAbManager& DebugAbManager() = 0;
    virtual IPublisherAnalytics& Analytics() = 0;
    virtual IPublisherAds& Ads() = 0;
    virtual IPublisherStore& Store() = 0;
    virtual ILocalizationTable& Localization() = 0;
    virtual ICrossPromotion& CrossPromotion() = 0;
    virtual IFrameRateCounter& FrameRateCounter() = 0;
};

} // namespace backends
