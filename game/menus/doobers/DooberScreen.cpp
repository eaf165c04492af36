/*
 * Turns an accepted SendRewardDoobersSignal into a timed wait that ends by telling a receiver and
 * firing DoobersReceivedSignal. OnCreated takes the bus and the reward list from the project
 * container and subscribes. OnSendRewardDoobers picks the receiver and starts a sequence kept in
 * _flights, and OnDestroyed ends the subscription and the flights.
 */
#include "game/menus/doobers/DooberScreen.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ui/UITransition.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/util/StandInLog.h"
#include "game/menus/doobers/RewardReceiverRegistry.h"
#include "game/meta/shop/types/IRewardable.h"
#include "game/meta/shop/types/IRewardableContainer.h"
#include "game/meta/shop/types/RewardData.h"
#include "kit/signals/SignalBus.h"
#include "kit/tween/Tweens.h"

namespace Game::Menus {

Lumarth::UIFramework::ScreenInfo DooberScreen::RegisterTemplate(engine::Engine& engine) {
    const std::string name(TemplateName);
    engine.Prefabs().Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        root.AddComponent<DooberScreen>();
    });
    Lumarth::UIFramework::ScreenInfo info;
    info.Template = engine.Prefabs().Get(name);
    return info;
}

// Without a bus the screen hears nothing; without the reward list each request is dropped on
// arrival.
void DooberScreen::OnCreated() {
    Core::PKSceneContext::TryResolveUsingDi<kit::SignalBus>(Core::SceneContextType::Project, _bus);
    Core::PKSceneContext::TryResolveUsingDi<const Meta::Shop::IRewardableContainer>(Core::SceneContextType::Project,
                                                                                   _rewardables);
    if (_bus) {
        *_subscription = _bus->Subscribe<Core::SendRewardDoobersSignal>(this, &DooberScreen::OnSendRewardDoobers);
    }
}

void DooberScreen::OnDestroyed() {
    _subscription->Dispose();
    // The completion callback captures this screen, so no flight may be left running after it.
    for (kit::Sequence& flight : *_flights) {
        flight.Kill();
    }
    _flights->clear();
}

void DooberScreen::OnSendRewardDoobers(const Core::SendRewardDoobersSignal& signal) {
    if (!signal.Reward || !_rewardables) {
        return;
    }
    const Meta::Shop::IRewardable* rewardable = _rewardables->GetByIdentifier(signal.Reward->RewardIdentifier());
    if (!rewardable || !rewardable->ShowDoober()) {
        return;
    }
    IRewardReceiver* receiver = signal.Receiver;
    if (!receiver) {
        receiver = RewardReceiverRegistry::Of(*this).GetReceiver(rewardable->RewardIdentifier());
    }
    if (!receiver) {
        return;
    }
    Core::StandInLog::Once("DooberScreen",
                           "DooberScreen is a stand-in: reward icons land half a second after they are sent, unseen");
    // An amount of 4 gives 4, and 25 gives 10.
    _iconsOfLastFlight = std::min(signal.Reward->Amount, MaxIcons);
    // The receiver is a scene element that may go while the icons fly: the
    // registry tells whether it is still there when they land.
    std::shared_ptr<Meta::Shop::RewardData> reward = signal.Reward;
    // A receiver named by the signal need not be registered (DooberRewardReceiverComponent never
    // is), so its absence from the list proves nothing. Whoever names one has to keep it alive
    // until the flight ends.
    const bool explicitReceiver = signal.Receiver != nullptr;
    kit::Sequence flight = kit::Tweens::Sequence();
    flight.SetTarget(gameObject());
    flight.AppendInterval(FlightSeconds);
    flight.OnComplete([this, reward, receiver, explicitReceiver] {
        // Flights that are over are swept out as another lands, so the list doesn't grow with each
        // reward sent.
        std::erase_if(*_flights, [](const kit::Sequence& done) { return !done.IsActive() || done.IsComplete(); });
        const std::vector<IRewardReceiver*>& listed = RewardReceiverRegistry::Of(*this).Receivers();
        const bool stillThere =
            explicitReceiver || std::find(listed.begin(), listed.end(), receiver) != listed.end();
        // The receiver comes before the signal: RewardReceiver plays its feedback only while its
        // announcement is pending, and the signal would clear that first. The signal is fired even
        // if the receiver has gone, for the other listeners.
        if (stillThere) {
            receiver->ReceivedDoober(reward);
        }
        if (_bus) {
            _bus->Fire(Core::DoobersReceivedSignal(reward));
        }
    });
    _flights->push_back(flight);
}

} // namespace Game::Menus
