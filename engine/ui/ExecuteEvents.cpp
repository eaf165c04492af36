#include "engine/ui/ExecuteEvents.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/scene/ObjectStore.h"
#include "kit/core/Log.h"

namespace engine {

bool ExecuteEvents::ShouldSendTo(const Component* component) {
    if (component->IsDestroyed() || !component->gameObject() || !component->gameObject()->activeInHierarchy()) {
        return false;
    }
    auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return !behaviour || behaviour->isActiveAndEnabled();
}

void ExecuteEvents::Dispatch(GameObject* target, const std::vector<Ref<Component>>& handlers,
                             const std::function<void(Component*)>& call) {
    // Keeps destroyed handlers' memory until the whole dispatch is over.
    ObjectStore::CallbackScope scope(target->engine().Objects());
    for (const auto& ref : handlers) {
        Component* c = ref.Get();
        // An earlier handler may have destroyed or switched off a later one.
        if (!c || !ShouldSendTo(c)) {
            continue;
        }
        try {
            call(c);
        } catch (const std::exception& e) {
            kit::Log::Error(e.what());
        } catch (...) {
            kit::Log::Error("Unknown exception in a UI event handler of '" + c->name() + "'");
        }
    }
}

} // namespace engine
