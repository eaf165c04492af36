/*
 * Plays the part of an ad network with timers, by posting steps to _calls that run some frames
 * later. Start brings up the ad unit, which loads a video; showing the video uses it up, and the
 * end of the show starts the next load. The flags _loading, _loaded and _playing carry the state
 * between steps. Start has to run before a video can load or a banner can be asked for.
 */
#include "backends/publisher/LocalPublisherAds.h"

#include <cstdint>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/device/Files.h"
#include "kit/core/Log.h"

namespace backends {

LocalPublisherAds::LocalPublisherAds(kit::MainLoop& loop, const PublisherSdkSettings& settings, std::string countsFile)
    : _loop(loop), _settings(settings), _countsFile(std::move(countsFile)), _calls(loop) {
    ReadCounts();
}

void LocalPublisherAds::Start() {
    if (_started) {
        return;
    }
    // Set at once, not in the delayed call, so a second Start cannot set up the unit twice.
    _started = true;
    _calls.Post(_settings.rewardedUnitFrames, [this] {
        _hasUnit = true;
        Load();
    });
}

void LocalPublisherAds::Load() {
    // At most one load is under way and at most one video is held, so extra calls do nothing.
    if (_loading || _loaded) {
        return;
    }
    _loading = true;
    _calls.Post(_settings.rewardedLoadFrames, [this] {
        // Cleared before the retry below, since Load returns at once while it is set.
        _loading = false;
        _loaded = _settings.rewardedFill;
        _loadedSubject.OnNext(_loaded);
        if (!_loaded) {
            // A network without fill is asked again later, as mediation does.
            Load();
        }
    });
}

void LocalPublisherAds::ShowRewardedVideo(std::optional<std::string> placement, std::function<void(bool)> onFinished) {
    const bool ready = _loaded && !_playing;
    const RewardedOutcome outcome = ready ? _settings.rewardedOutcome : RewardedOutcome::Failed;
    _requests.push_back({placement, outcome, _loop.GetTime().frameCount});
    if (outcome == RewardedOutcome::Failed) {
        std::string why = _playing   ? "a video is already playing"
                          : !_loaded ? "nothing is loaded"
                                     : "the video failed to play";
        kit::Log::Warning("Ads: rewarded video for placement " + placement.value_or("(none)") + " not shown: " + why);
        // A loaded video that fails is used up and replaced; when nothing was loaded or another
        // video is playing, the load state is left alone.
        if (ready) {
            _loaded = false;
            Load();
        }
        _calls.Post(1, [onFinished = std::move(onFinished)] {
            if (onFinished) {
                onFinished(false);
            }
        });
        return;
    }
    _loaded = false;
    _playing = true;
    ++_rewardedShown;
    // Counted and stored when the show starts, so a skipped video counts too and quitting midway
    // does not lose it.
    WriteCounts();
    _impressions.OnNext({AdFormat::RewardedVideo, RewardedAdUnitId, placement});
    _calls.Post(_settings.rewardedShowFrames, [this, outcome, onFinished = std::move(onFinished)] {
        // Cleared before the callback, but a show asked for inside onFinished still fails, because
        // the next load only begins after it returns.
        _playing = false;
        if (onFinished) {
            onFinished(outcome == RewardedOutcome::Completed);
        }
        Load();
    });
}

void LocalPublisherAds::ShowBanner(std::function<void(float)> onDisplayed) {
    if (!_started) {
        kit::Log::Warning("Ads: banner requested before the SDK started");
        return;
    }
    _calls.Post(_settings.bannerShowFrames, [this, onDisplayed = std::move(onDisplayed)] {
        _bannerShowing = true;
        _impressions.OnNext({AdFormat::Banner, BannerAdUnitId, std::nullopt});
        if (onDisplayed) {
            onDisplayed(_settings.bannerHeight);
        }
    });
}

void LocalPublisherAds::HideBanner() {
    _bannerShowing = false;
}

void LocalPublisherAds::ReadCounts() {
    if (_countsFile.empty() || !engine::Files::Exists(_countsFile)) {
        return;
    }
    auto text = engine::Files::ReadAllText(_countsFile);
    // With exceptions turned off, parse gives a discarded value for bad text; that is not an
    // object, so it ends in the damaged branch below.
    nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // Gives -1 for a missing, non-integer, negative or oversized entry: 2147483648 is rejected
    // before the cast to int.
    auto count = [&root](const char* key) -> int {
        auto it = root.find(key);
        return it != root.end() && it->is_number_integer() && it->get<int64_t>() >= 0 && it->get<int64_t>() <= INT32_MAX
                   ? static_cast<int>(it->get<int64_t>())
                   : -1;
    };
    const int rewarded = root.is_object() ? count("rewarded") : -1;
    const int interstitial = root.is_object() ? count("interstitial") : -1;
    // Both counts are taken or neither, so one readable entry is not mixed with a fresh zero.
    if (rewarded < 0 || interstitial < 0) {
        kit::Log::Error("Ads: " + _countsFile + " is damaged; the shown counts start again from 0");
        return;
    }
    _rewardedShown = rewarded;
    _interstitialsShown = interstitial;
}

void LocalPublisherAds::WriteCounts() const {
    if (_countsFile.empty()) {
        return;
    }
    nlohmann::json root = {{"rewarded", _rewardedShown}, {"interstitial", _interstitialsShown}};
    const std::string folder = std::filesystem::path(_countsFile).parent_path().string();
    if (!engine::Files::CreateDirectory(folder) || !engine::Files::WriteAllText(_countsFile, root.dump())) {
        kit::Log::Error("Ads: cannot store the shown counts in " + _countsFile);
    }
}

} // namespace backends
