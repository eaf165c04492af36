/*
 * Registers a caster with the event system on enable and unregisters it on disable.
 */
#include "engine/ui/BaseRaycaster.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void BaseRaycaster::OnEnable() { gameObject()->engine().Service<EventSystem>().RegisterRaycaster(this); }

void BaseRaycaster::OnDisable() {
    // Does nothing when no event system is found.
    if (auto* events = gameObject()->engine().FindService<EventSystem>()) {
        events->UnregisterRaycaster(this);
    }
}

} // namespace engine
