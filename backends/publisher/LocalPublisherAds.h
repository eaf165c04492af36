#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backends/publisher/IPublisherAds.h"
#include "backends/publisher/PublisherSdkSettings.h"
#include "backends/signin/DelayedCalls.h"
#include "kit/reactive/Subject.h"

namespace backends {

// The local SDK's ads, a simulated mediation: once the SDK has started, the
// rewarded ad unit appears, loads a video (or fails to, without fill) and
// loads again after every show. A shown video plays for the configured number
// of frames and ends as the settings say; one requested with nothing loaded
// fails on the next frame. The shown counts are kept on the device.
class LocalPublisherAds final : public IPublisherAds {
public:
    static constexpr const char* RewardedAdUnitId = "local-rewarded";
    static constexpr const char* BannerAdUnitId = "local-banner";

    struct ShowRecord {
        std::optional<std::string> Placement;
        RewardedOutcome Outcome = RewardedOutcome::Completed;
        int64_t Frame = 0;
    };

    // countsFile empty: counts are not kept across runs.
    LocalPublisherAds(kit::MainLoop& loop, const PublisherSdkSettings& settings, std::string countsFile);

    // The SDK has started: the mediation sets up its ad units.
    void Start();

    bool HasRewardedAdUnit() const override { return _hasUnit; }
    bool IsRewardedVideoAvailable() const override { return _loaded && !_playing; }
    bool IsInterstitialAvailable() const override { return false; }
    bool IsBannerAvailable() const override { return _started; }
    kit::Observable<bool> RewardedVideoLoaded() const override { return _loadedSubject.AsObservable(); }

    void ShowRewardedVideo(std::optional<std::string> placement, std::function<void(bool)> onFinished) override;
    void NotifyRewardedDisplayedAndCompleted() override { ++_displayConditionCompletions; }

    void ShowBanner(std::function<void(float)> onDisplayed) override;
    void HideBanner() override;

    int RewardedVideosShown() const override { return _rewardedShown; }
    int InterstitialsShown() const override { return _interstitialsShown; }
    kit::Observable<AdImpression> Impressions() const override { return _impressions.AsObservable(); }

    // What tests and tools look at.
    const std::vector<ShowRecord>& RewardedRequests() const { return _requests; }
    bool IsPlayingRewarded() const { return _playing; }
    bool IsBannerShowing() const { return _bannerShowing; }
    int DisplayConditionCompletions() const { return _displayConditionCompletions; }

private:
    void Load();
    void ReadCounts();
    void WriteCounts() const;

    kit::MainLoop& _loop;
    const PublisherSdkSettings& _settings;
    std::string _countsFile;
    bool _started = false;
    bool _hasUnit = false;
    bool _loaded = false;
    bool _loading = false;
    bool _playing = false;
    bool _bannerShowing = false;
    int _rewardedShown = 0;
    int _interstitialsShown = 0;
    int _displayConditionCompletions = 0;
    std::vector<ShowRecord> _requests;
    kit::Subject<bool> _loadedSubject;
    kit::Subject<AdImpression> _impressions;
    DelayedCalls _calls;
};

} // namespace backends
