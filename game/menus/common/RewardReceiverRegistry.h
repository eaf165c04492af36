#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "game/menus/types/IRewardReceiver.h"
#include "kit/core/MainLoop.h"

namespace Game::Menus {

// The receivers reward icons can fly to, in registration order, each once.
// One per engine: two games in one process never see each other's counters.
// A receiver that is a scene object and has been destroyed without leaving
// is never chosen (its entry reads as null and is dropped on the next change).
class RewardReceiverRegistry final : public kit::LoopService {
public:
    explicit RewardReceiverRegistry(kit::MainLoop&) {}

    // The registry of the engine the object lives in.
    static RewardReceiverRegistry& Of(const engine::Component& component);

    // Appends it unless it is listed already.
    void Register(IRewardReceiver& receiver);
    void Unregister(IRewardReceiver& receiver);
    // The listed receiver of that identifier with the smallest priority value;
    // of equal ones the last registered; none when no live receiver matches.
    IRewardReceiver* GetReceiver(const Meta::Shop::RewardIdentifier& identifier) const;
    // Whether it is listed and still there.
    bool Contains(const IRewardReceiver* receiver) const;
    // The live receivers, in registration order.
    std::vector<IRewardReceiver*> Receivers() const;

private:
    void DropGone();

    std::vector<engine::Ref<IRewardReceiver>> _receivers;
};

} // namespace Game::Menus
