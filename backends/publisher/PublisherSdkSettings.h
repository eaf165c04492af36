#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "backends/publisher/ICrossPromotion.h"
#include "backends/publisher/IPublisherSdk.h"
#include "backends/publisher/IPublisherStore.h"
#include "kit/reflect/ReflectFwd.h"

namespace backends {

// How a shown rewarded video ends. Completed and Skipped play for the whole
// show time; Failed (nothing to play) answers on the next frame.
enum class RewardedOutcome { Completed = 0, Skipped = 1, Failed = 2 };
void Describe(kit::EnumBuilder<RewardedOutcome>& e);

// How the local SDK behaves, so that every path of the game (a failed
// start-up, an ad that does not fill, a declined payment) can be played.
// Frame counts are counted from the call, answers come in the update phase of
// that later frame; a count below 1 counts as 1. The shipped file
// "Publisher/SdkSettings" (assets) holds the defaults a run starts from; the
// keys are the member names.
struct PublisherSdkSettings {
    // Start-up.
    int startupFrames = 10;
    bool startupSucceeds = true;
    bool remoteSettingsTimedOut = false;
    AppUpdateStatus appUpdateStatus = AppUpdateStatus::SAME_VERSION;
    // Seeds the user id made on a device's first run.
    int userIdSeed = 1;
    // Frames until the privacy view closes by itself; below 0 it stays open
    // until ClosePrivacySettings.
    int privacyCloseFrames = 30;

    // Rewarded ads.
    int rewardedUnitFrames = 30; // after a successful start-up, until the ad unit exists
    // From the ad unit (and after each show) until a video is loaded. Keep it
    // above half a second: the game looks for the ad unit twice a second and
    // only then listens for loads, so a quicker first load goes unheard.
    int rewardedLoadFrames = 60;
    bool rewardedFill = true;    // false: loads keep failing
    int rewardedShowFrames = 60; // how long a video plays
    RewardedOutcome rewardedOutcome = RewardedOutcome::Completed;
    float bannerHeight = 52.0f;
    int bannerShowFrames = 1;

    // In-app purchases.
    bool iapEnabled = true;
    int storeInitFrames = 5;
    std::optional<StoreInitializationFailureReason> storeInitFailure;
    int purchaseFrames = 30;
    // Unset: purchases succeed; set: every purchase fails with this reason
    // (UserCancelled for a player who closes the dialog).
    std::optional<PellanPurchaseFailureReason> purchaseFailure;
    // False: a purchase completes, but its receipt fails validation (a forged
    // or damaged receipt).
    bool purchaseReceiptValid = true;
    int restoreFrames = 10;
    RestorePurchasesResult restoreResult = RestorePurchasesResult::SuccessRestorationProcess;

    // Cross promotion.
    int crossPromoFrames = 5;
    std::optional<CrossPromoFailure> crossPromoFailure;

    // Debug A/B tool.
    bool debugConfigurationsLoad = true;

    // Reads the members a JSON object names over these values; keys it does
    // not know are ignored. A damaged text is logged and changes nothing; a
    // value of the wrong kind is logged and skipped, and the rest still
    // applies. Messages name the text after source.
    void Apply(std::string_view jsonText, std::string_view source);

    static void Describe(kit::TypeBuilder<PublisherSdkSettings>& type);
};

} // namespace backends
