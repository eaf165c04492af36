#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transient.h"
#include "game/battle/player/types/EAdsPlacementType.h"
#include "game/menus/common/AdButtonIndicator.h"
#include "kit/core/Disposable.h"
#include "kit/reactive/Subject.h"
#include "kit/tasks/TaskGroup.h"
#include "kit/tasks/TasksFwd.h"
#include "kit/tween/Sequence.h"

namespace engine {
class Button;
class GameObject;
} // namespace engine
namespace Pellan::PellanKeltaIntegration {
class PKAdsManager;
}
namespace Game::Data {
class CurrencyData;
}
namespace Game::Menus {
class IZeradovOfferController;
} // namespace Game::Menus

namespace Game::Core::UI {

// The rewarded-video button behind every offer that grants a reward for a
// video. A tap spends one skipit instead of the video when the player holds
// any; otherwise it shows a video of its placement through the ads service,
// asking the skipit offers before (a bought pack turns the video into a
// skipit) and after (the one free gift's popup comes before the grant). The
// result goes to the RvRewarded callbacks and the result stream alike; a
// grant is announced first with AdRewardGrantedSignal on the latest scene's
// bus (how the level controller hears that a level was bought off) and then
// gives what the placement gives by itself (AdsRewardsManager). The owner
// grants everything else. Input is blocked for the whole flow; a flow runs
// to its end even when the button is hidden meanwhile.
//
// A tap with no video ready does nothing (the indicator's spinner shows it).
// A refused skipit spend delivers false and grants nothing.
// A free button (SetFree) delivers the reward at once, with no video, no
// skipit, no announcement and its ad indicator hidden.
//
// In a scene without the ads service (a bare test scene) a tap starts the
// flow and leaves the answer to ReportResult, as a route that shows its video
// itself does.
class AdsButton : public engine::MonoBehaviour {
public:
    using EAdsPlacementType = Pellan::PellanKeltaIntegration::EAdsPlacementType;

    static constexpr float BounceDelaySeconds = 1.0f;
    static constexpr float BounceSeconds = 0.35f;
    static constexpr float BounceScale = 0.98f;

    engine::Ref<engine::Button> button;
    // The video mark beside the label; hidden while the button is free.
    engine::Ref<engine::GameObject> adIndicator;
    // The icon corner: ad icon, spinner and skipit counter.
    engine::Ref<Menus::AdButtonIndicator> _indicator;
    bool _animateBounce = false;

    EAdsPlacementType RewardType() const { return _rewardType; }
    void SetRewardType(EAdsPlacementType type) { _rewardType = type; }
    void AddRvRewarded(std::function<void(bool)> callback) { _rvRewarded->push_back(std::move(callback)); }
    // A video or a skipit spend starts: told before its result.
    void AddFlowStarted(std::function<void()> callback) { _flowStarted->push_back(std::move(callback)); }
    kit::Subject<bool>& RvResultObservable();
    // Drops the callbacks and the result stream's subscribers.
    void ClearEvents();
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Shows or hides the button: the subscriptions to the video's readiness
    // and the skipit balance, and the bounce, live while it is shown.
    void SetActive(bool active);
    // No video and no cost: a click grants at once.
    void SetFree();
    // Back to a rewarded video.
    void SetRewarded();
    bool IsFree() const { return _isFree; }
    // The indicator by the skipit balance and the video's readiness.
    void UpdateState();

    // Its owner shows it: the display is counted for a button of a placement
    // (a button of placement None reports nothing).
    void OnDisplay();
    int DisplayCount() const { return _displayCount; }

    void OnClick();
    // A video's answer as the video flow takes it: a granted one is
    // announced, gives its placement's own reward and is delivered.
    void ReportResult(bool rewarded);

    bool IsBusy() const { return _busy; }
    bool IsBouncing() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ResolveServices();
    void Deliver(bool rewarded);
    void FlowStarted();
    void Subscribe();
    void Unsubscribe();
    int64_t Zeradov() const;
    void Block();
    void Unblock();
    void Announce(bool usedSkipit);
    kit::Task<> SkipitFlow();
    kit::Task<> VideoFlow();

    EAdsPlacementType _rewardType = EAdsPlacementType::None;
    bool _enabled = true;
    int _displayCount = 0;
    bool _isFree = false;
    bool _busy = false;
    bool _blocked = false;
    bool _started = false;
    Pellan::PellanKeltaIntegration::PKAdsManager* _adManager = nullptr;
    Data::CurrencyData* _currencyData = nullptr;
    Menus::IZeradovOfferController* _zeradovOfferController = nullptr;
    engine::Transient<std::vector<std::function<void(bool)>>> _rvRewarded;
    engine::Transient<std::vector<std::function<void()>>> _flowStarted;
    engine::Transient<std::unique_ptr<kit::Subject<bool>>> _rvResult;
    engine::Transient<kit::Disposable> _click;
    engine::Transient<std::vector<kit::Disposable>> _disposables;
    engine::Transient<kit::Sequence> _bounceAnim;
    engine::Transient<std::unique_ptr<kit::TaskGroup>> _flows;
    // False once the button is destroyed: an owner's answer to a result may
    // end the scene, and the flow must not touch the button after it.
    engine::Transient<std::shared_ptr<bool>> _alive;
};

} // namespace Game::Core::UI
