#include "game/menus/doobers/RewardReceiverRegistry.h"

#include <algorithm>

namespace Game::Menus {

RewardReceiverRegistry* RewardReceiverRegistry::Current() {
    kit::MainLoop* loop = kit::MainLoop::Current();
    return loop ? &loop->Service<RewardReceiverRegistry>() : nullptr;
}

void RewardReceiverRegistry::Register(IRewardReceiver& receiver) {
    if (std::find(_receivers.begin(), _receivers.end(), &receiver) == _receivers.end()) {
        _receivers.push_back(&receiver);
    }
}

void RewardReceiverRegistry::Unregister(IRewardReceiver& receiver) {
    std::erase(_receivers, &receiver);
}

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
