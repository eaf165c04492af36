/*
 * Keeps references in registration order and picks a target by identifier and priority.
 * Registering and unregistering clear out entries that read as null; the lookups are const and
 * step over them instead, so a dead entry can stay listed between changes without being returned.
 */
#include "game/menus/common/RewardReceiverRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Game::Menus {

RewardReceiverRegistry& RewardReceiverRegistry::Of(const engine::Component& component) {
    return component.gameObject()->engine().Service<RewardReceiverRegistry>();
}

void RewardReceiverRegistry::DropGone() {
    std::erase_if(_receivers, [](const engine::Ref<IRewardReceiver>& listed) { return listed.Get() == nullptr; });
}

void RewardReceiverRegistry::Register(IRewardReceiver& receiver) {
    DropGone();
    // A receiver registered again keeps its old place, so it does not overtake others of equal
    // priority.
    if (!Contains(&receiver)) {
        _receivers.emplace_back(&receiver);
    }
}

void RewardReceiverRegistry::Unregister(IRewardReceiver& receiver) {
    std::erase_if(_receivers, [&receiver](const engine::Ref<IRewardReceiver>& listed) {
        return listed.Get() == &receiver || listed.Get() == nullptr;
    });
}

IRewardReceiver* RewardReceiverRegistry::GetReceiver(const Meta::Shop::RewardIdentifier& identifier) const {
    IRewardReceiver* best = nullptr;
    // For priorities 5, 1 the second replaces the first since 1 <= 5; for 1, 5 the first stays.
    for (const engine::Ref<IRewardReceiver>& listed : _receivers) {
        IRewardReceiver* receiver = listed.Get();
        // <= so that a later one of equal priority wins.
        if (receiver && receiver->Identifier() == identifier && (!best || receiver->Priority() <= best->Priority())) {
            best = receiver;
        }
    }
    return best;
}

bool RewardReceiverRegistry::Contains(const IRewardReceiver* receiver) const {
    // The null check matters: a null argument would otherwise equal an entry whose object is gone.
    return receiver && std::any_of(_receivers.begin(), _receivers.end(),
                                   [receiver](const engine::Ref<IRewardReceiver>& listed) { return listed.Get() == receiver; });
}

std::vector<IRewardReceiver*> RewardReceiverRegistry::Receivers() const {
    std::vector<IRewardReceiver*> live;
    for (const engine::Ref<IRewardReceiver>& listed : _receivers) {
        if (IRewardReceiver* receiver = listed.Get()) {
            live.push_back(receiver);
        }
    }
    return live;
}

} // namespace Game::Menus
