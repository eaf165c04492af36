/*
 * Describes the SDK settings and the rewarded outcome to the reflection kit, and reads JSON text
 * over an existing settings object. Apply passes the object itself to the reader, so the values it
 * already holds are the starting point.
 */
#include "backends/publisher/PublisherSdkSettings.h"

#include "kit/json/Json.h"
#include "kit/reflect/EnumBuilder.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace backends {

// Pairs each enumerator with its text name; a new enumerator needs its own entry here.
void Describe(kit::EnumBuilder<RewardedOutcome>& e) {
    e.Name("Backends.Publisher.RewardedOutcome")
        .Values({{RewardedOutcome::Completed, "Completed"},
                 {RewardedOutcome::Skipped, "Skipped"},
                 {RewardedOutcome::Failed, "Failed"}});
}

// This list ties JSON keys to members, so a new member needs a line here, with the key spelled
// like the member.
void PublisherSdkSettings::Describe(kit::TypeBuilder<PublisherSdkSettings>& type) {
    using S = PublisherSdkSettings;
    type.Name("Backends.Publisher.PublisherSdkSettings");
    type.Json("startupFrames", &S::startupFrames);
    type.Json("startupSucceeds", &S::startupSucceeds);
    type.Json("remoteSettingsTimedOut", &S::remoteSettingsTimedOut);
    type.Json("appUpdateStatus", &S::appUpdateStatus);
    type.Json("userIdSeed", &S::userIdSeed);
    type.Json("privacyCloseFrames", &S::privacyCloseFrames);
    type.Json("rewardedUnitFrames", &S::rewardedUnitFrames);
    type.Json("rewardedLoadFrames", &S::rewardedLoadFrames);
    type.Json("rewardedFill", &S::rewardedFill);
    type.Json("rewardedShowFrames", &S::rewardedShowFrames);
    type.Json("rewardedOutcome", &S::rewardedOutcome);
    type.Json("bannerHeight", &S::bannerHeight);
    type.Json("bannerShowFrames", &S::bannerShowFrames);
    type.Json("iapEnabled", &S::iapEnabled);
    type.Json("storeInitFrames", &S::storeInitFrames);
    type.Json("storeInitFailure", &S::storeInitFailure);
    type.Json("purchaseFrames", &S::purchaseFrames);
    type.Json("purchaseFailure", &S::purchaseFailure);
    type.Json("purchaseReceiptValid", &S::purchaseReceiptValid);
    type.Json("restoreFrames", &S::restoreFrames);
    type.Json("restoreResult", &S::restoreResult);
    type.Json("crossPromoFrames", &S::crossPromoFrames);
    type.Json("crossPromoFailure", &S::crossPromoFailure);
    type.Json("debugConfigurationsLoad", &S::debugConfigurationsLoad);
}

// Can be called repeatedly to layer texts. On fresh settings, {"startupFrames": 3} changes 10 to 3
// and leaves bannerHeight at 52; a later text without startupFrames keeps the 3.
void PublisherSdkSettings::Apply(std::string_view jsonText, std::string_view source) {
    kit::JsonReadOptions options;
    options.source = std::string(source);
    kit::Json::Populate(jsonText, *this, options);
}

} // namespace backends
