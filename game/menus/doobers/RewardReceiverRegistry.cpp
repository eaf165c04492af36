/*
 * Holds one list of receivers per engine, shared through Of, from which a sender picks its landing
 * point. The pointers are not owned, so a receiver has to unregister before it goes.
 */
#include "game/menus/doobers/RewardReceiverRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game::Menus {

RewardReceiverRegistry& RewardReceiverRegistry::Of(const engine::Component& component) {
    return component.gameObject()->engine().Service<RewardReceiverRegistry>();
}

void RewardReceiverRegistry::Register(IRewardReceiver& receiver) {
    if (std::find(_receivers.begin(), _receivers.end(), &receiver) == _receivers.end()) {
        _receivers.push_back(&receiver);
    }
}

void RewardReceiverRegistry::Unregister(IRewardReceiver& receiver) {
    std::erase(_receivers, &receiver);
}

// The lowest priority number wins: 0, 2, 0 in order of joining gives the third. Null when no
// identifier matches.
IRewardReceiver* RewardReceiverRegistry::GetReceiver(const Meta::Shop::RewardIdentifier& identifier) const {
    IRewardReceiver* best = nullptr;
    for (IRewardReceiver* receiver : _receivers) {
        // <= so that a later one of equal priority wins.
        if (receiver->Identifier() == identifier && (!best || receiver->Priority() <= best->Priority())) {
            best = receiver;
        }
    }
    return best;
}

} // namespace Game::Menus
