#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/reactive/Observable.h"
#include "kit/reflect/ReflectFwd.h"

namespace backends {

// The format of the ad unit an impression came from.
enum class AdFormat { RewardedVideo = 0, Interstitial = 1, Banner = 2, Mrec = 3, NativeAds = 4, AppOpen = 5 };
void Describe(kit::EnumBuilder<AdFormat>& e);

struct AdImpression {
    std::optional<AdFormat> Format; // some networks report none
    std::string AdUnitId;
    std::optional<std::string> Placement;
};

// The SDK's ads. The game shows rewarded videos and, in helpers nothing calls,
// a banner; it never shows interstitials.
class IPublisherAds {
public:
    virtual ~IPublisherAds() = default;

    // The mediation creates its rewarded ad unit some time after the SDK has
    // started; until then no load notification is sent.
    virtual bool HasRewardedAdUnit() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsBannerAvailable() const = 0;
    // A rewarded video has loaded (true) or failed to load (false).
    virtual kit::Observable<bool> RewardedVideoLoaded() const = 0;

    // onFinished(completed) runs once, when the video ends: true when the
    // player watched it to the end, false when it was skipped or could not play.
    // No placement (nullopt) is sent as none at all.
    virtual void ShowRewardedVideo(std::optional<std::string> placement, std::function<void(bool)> onFinished) = 0;
    // A zeradov skip stands in for a watched video in the display conditions.
    virtual void NotifyRewardedDisplayedAndCompleted() = 0;

    // onDisplayed(height in density-independent units) when the banner is on screen.
    virtual void ShowBanner(std::function<void(float)> onDisplayed) = 0;
    virtual void HideBanner() = 0;

    // Counts the SDK keeps on the device across runs.
    virtual int RewardedVideosShown() const = 0;
    virtual int InterstitialsShown() const = 0;
    virtual kit::Observable<AdImpression> Impressions() const = 0;
};

} // namespace backends
