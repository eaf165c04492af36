/*
 * Builds the holder's list with one Ref per given pointer, in the same order and with nothing
 * filtered out.
 */
#include "game/core/containers/InitialSetupHolder.h"

#include "engine/scene/GameObject.h"

namespace Game::Core {

InitialSetupHolder::InitialSetupHolder(const std::vector<engine::GameObject*>& setupHolders) {
    _setupHolders.reserve(setupHolders.size());
    for (engine::GameObject* holder : setupHolders) {
        _setupHolders.emplace_back(holder);
    }
}

} // namespace Game::Core
