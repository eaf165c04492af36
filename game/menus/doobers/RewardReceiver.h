#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Transient.h"
#include "game/core/flow/types/CoreFlowFwd.h"
#include "game/core/util/tasks/ObservableEvent.h"
#include "game/menus/types/IRewardReceiver.h"
#include "kit/core/Disposable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tween/Sequence.h"

namespace Game::Menus {

// A screen element reward icons fly to (a currency counter, an ammunition
// item). While enabled with an identifier of some kind it is registered and
// hears the doober signals: a matching announcement sets WillReceive (its
// counter then holds its shown value), and the arrival of the icons, or the
// end of the flight, raises OnReceivedReward once and clears it.
class RewardReceiver final : public engine::MonoBehaviour, public IRewardReceiver {
public:
    // Read only when stand-alone: the reward whose identifier it takes.
    bool _standAlone = false;
    bool _playFeedback = false;
    int32_t _priority = 0;
    std::shared_ptr<Meta::Shop::RewardData> _idProvider;

    Meta::Shop::RewardIdentifier Identifier() const override { return _identifier; }
    engine::Vector2 ScreenPosition() const override;
    int32_t Priority() const override { return _priority; }
    void ReceivedDoober(const std::shared_ptr<Meta::Shop::RewardData>& reward) override;

    bool WillReceive() const { return _willReceive; }
    // While active it leaves the registry and joins it again under the new
    // identifier.
    void SetIdentifier(const Meta::Shop::RewardIdentifier& identifier);
    // The bus it listens on; the project container's when none is given.
    void SetSignalBus(kit::SignalBus* bus) { _bus = bus; }

    // Scales the receiver up and back, count times; a new pulse replaces a
    // running one.
    void PlayReceivedDooberFeedback(int32_t count);
    int32_t PulseRepeats() const { return _pulseRepeats; }

    Core::ObservableEvent<>& OnReceivedReward() { return *_onReceivedReward; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnWillSendDoobers(const Core::WillSendDoobersSignal& signal);
    void OnDoobersReceived(const Core::DoobersReceivedSignal& signal);
    void Raise();

    Meta::Shop::RewardIdentifier _identifier;
    bool _willReceive = false;
    bool _registered = false;
    int32_t _pulseRepeats = 0;
    kit::SignalBus* _bus = nullptr;
    engine::Transient<kit::Disposable> _willSendSubscription;
    engine::Transient<kit::Disposable> _receivedSubscription;
    engine::Transient<kit::Sequence> _pulse;
    engine::Transient<Core::ObservableEvent<>> _onReceivedReward;
};

} // namespace Game::Menus
