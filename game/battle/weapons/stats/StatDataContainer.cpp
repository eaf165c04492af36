/*
 * Indexes the listed containers by identifier; the index holds raw pointers, which the list's
 * shared pointers keep alive.
 */
#include "game/battle/weapons/stats/StatDataContainer.h"

#include "kit/core/Log.h"

namespace Game::Weapons {

void StatDataContainer::Initialize() {
    for (const std::shared_ptr<const IContainStats>& container : _statContainerList) {
        if (!container) {
            continue;
        }
        if (!_statContainers.TryAdd(container->Identifier(), container.get())) {
            kit::Log::Error(container->Identifier());
        }
    }
}

void StatDataContainer::Dispose() {
    // The list stays, so Initialize can fill the index again.
    _statContainers.Clear();
}

} // namespace Game::Weapons
