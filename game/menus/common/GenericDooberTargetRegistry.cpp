/*
 * Keeps weak entries for icon targets and picks one per kind by priority. Entries whose target has
 * gone read as null, so each lookup skips them, while Register and Unregister also remove them.
 */
#include "game/menus/common/GenericDooberTargetRegistry.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "kit/core/Log.h"

namespace Game::Menus {

GenericDooberTargetRegistry& GenericDooberTargetRegistry::Of(const engine::Component& component) {
    return component.gameObject()->engine().Service<GenericDooberTargetRegistry>();
}

void GenericDooberTargetRegistry::Register(IGenericDooberReceiver& target) {
    // Dropping the dead entries here keeps the list from growing as scenes come and go.
    std::erase_if(_receivers, [](const engine::Ref<IGenericDooberReceiver>& listed) { return listed.Get() == nullptr; });
    if (GetReceiver(target.TargetType())) {
        kit::Log::Warning("A receiver of the type " + std::string(GenericDooberTargetTypeName(target.TargetType())) +
                          " was already registered. The previous one is ignored depending on the priority.");
    }
    const bool listed = std::any_of(_receivers.begin(), _receivers.end(),
                                    [&target](const engine::Ref<IGenericDooberReceiver>& r) { return r.Get() == &target; });
    // A target that is already listed keeps its place. Adding it again would move it behind later
    // targets and change who wins among equal priorities.
    if (!listed) {
        _receivers.emplace_back(&target);
    }
}

void GenericDooberTargetRegistry::Unregister(IGenericDooberReceiver& target) {
    std::erase_if(_receivers, [&target](const engine::Ref<IGenericDooberReceiver>& listed) {
        return listed.Get() == &target || listed.Get() == nullptr;
    });
}

IGenericDooberReceiver* GenericDooberTargetRegistry::GetReceiver(GenericDooberTargetType kind) const {
    IGenericDooberReceiver* best = nullptr;
    for (const engine::Ref<IGenericDooberReceiver>& listed : _receivers) {
        IGenericDooberReceiver* target = listed.Get();
        // <= so that a later one of equal priority wins.
        if (target && target->TargetType() == kind && (!best || target->Priority() <= best->Priority())) {
            best = target;
        }
    }
    return best;
}

// The result is a snapshot of plain pointers, which do not turn null when a target goes, so it
// should not be kept across frames.
std::vector<IGenericDooberReceiver*> GenericDooberTargetRegistry::Receivers() const {
    std::vector<IGenericDooberReceiver*> live;
    for (const engine::Ref<IGenericDooberReceiver>& listed : _receivers) {
        if (IGenericDooberReceiver* target = listed.Get()) {
            live.push_back(target);
        }
    }
    return live;
}

} // namespace Game::Menus
