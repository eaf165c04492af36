#pragma once

#include <functional>

#include "game/battle/weapons/types/WeaponsFwd.h"
#include "kit/core/Disposable.h"

namespace Game::Weapons {

// The hooks that change a health operation after its strategy and before it
// applies, lowest priority first (HealthOperationPriorities).
class IPreHealthOperationStreamProvider {
public:
    virtual ~IPreHealthOperationStreamProvider() = default;

    // The handle removes the hook. A hook added or removed while the hooks
    // run takes effect once they are through (an added one still runs last
    // in that pass, a removed one still runs if not yet reached).
    [[nodiscard]] virtual kit::Disposable Subscribe(std::function<void(const IHealthOperationInfo&)> action,
                                                    int priority) = 0;
    // The operation being passed through the hooks; false and none outside a
    // pass. For signal handlers that a hook's own signals reach.
    virtual bool TryGrabCurrentEvent(const IHealthOperationInfo*& healthOperationInfo) const = 0;

protected:
    IPreHealthOperationStreamProvider() = default;
    IPreHealthOperationStreamProvider(const IPreHealthOperationStreamProvider&) = default;
    IPreHealthOperationStreamProvider& operator=(const IPreHealthOperationStreamProvider&) = default;
};

} // namespace Game::Weapons
