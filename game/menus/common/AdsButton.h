#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/Subject.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine

namespace Game::Core::UI {

// A rewarded-video button: a click shows a video of its placement and reports
// whether the reward was granted, to the RvRewarded callbacks and the result
// stream alike. A granted reward is announced first with AdRewardGrantedSignal
// on the latest scene's bus, which is how the level controller hears that a
// level was bought off.
// A free button (SetFree) delivers the reward at once, with no video, no
// announcement and its ad indicator hidden.
//
// The game shows no rewarded videos yet: a click on a button that is not
// free says so once per engine and reports no reward, so whatever waits for
// a granted video keeps waiting. ReportResult is what the video service calls
// when it answers.
class AdsButton : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    engine::Ref<engine::Button> button;
    // The video mark beside the label; hidden while the button is free.
    engine::Ref<engine::GameObject> adIndicator;

    EAdsPlacementType RewardType() const { return _rewardType; }
    void SetRewardType(EAdsPlacementType type) { _rewardType = type; }
    void AddRvRewarded(std::function<void(bool)> callback) { _rvRewarded->push_back(std::move(callback)); }
    // A click starts the button's flow (a video, or a free grant): told
    // before its result.
    void AddFlowStarted(std::function<void()> callback) { _flowStarted->push_back(std::move(callback)); }
    kit::Subject<bool>& RvResultObservable();
    // Drops the callbacks and the result stream's subscribers.
    void ClearEvents();
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // No video and no cost: a click grants at once.
    void SetFree();
    // Back to a rewarded video.
    void SetRewarded();
    bool IsFree() const { return _isFree; }

    // Its owner shows it: the display is counted for a button of a placement
    // (a button of placement None reports nothing). The publisher's report of
    // it comes with the rewarded videos.
    void OnDisplay();
    int DisplayCount() const { return _displayCount; }

    void OnClick();
    void ReportResult(bool rewarded);

protected:
    void Start() override;

private:
    void Deliver(bool rewarded);

    EAdsPlacementType _rewardType = EAdsPlacementType::None;
    bool _enabled = true;
    int _displayCount = 0;
    bool _isFree = false;
    engine::Transient<std::vector<std::function<void(bool)>>> _rvRewarded;
    engine::Transient<std::vector<std::function<void()>>> _flowStarted;
    engine::Transient<std::unique_ptr<kit::Subject<bool>>> _rvResult;
    engine::Transient<kit::Disposable> _click;
};

} // namespace Game::Core::UI
