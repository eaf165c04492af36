/*
 * Offers its own transform as the landing point and hands itself to the registry on waking, where
 * its type and priority decide whether it is picked.
 */
#include "game/menus/common/GenericDooberTargetMono.h"

#include "engine/scene/Transform.h"
#include "game/menus/common/GenericDooberTargetRegistry.h"

namespace Game::Menus {

engine::Transform* GenericDooberTargetMono::TargetObject() const {
    return transform();
}

void GenericDooberTargetMono::Awake() {
    GenericDooberTargetRegistry::Of(*this).Register(*this);
}

} // namespace Game::Menus
