/*
 * Resolves a strategy name to a concrete damage strategy class, or to null, which callers take as
 * the default strategy.
 */
#include "game/battle/weapons/adapter/DamageStrategyLookup.h"

#include "game/battle/weapons/damage/StrategyUtil.h"
#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"
#include "kit/core/Log.h"
#include "kit/reflect/TypeInfo.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

const kit::TypeInfo* DamageStrategyLookup::Find(std::string_view name, std::string_view user) {
    if (name.empty()) {
        return nullptr;
    }
    const kit::TypeInfo* type = StrategyUtil::FindStrategyType(name);
    if (type != nullptr && !type->IsAbstractClass() && type->IsAssignableTo(kit::TypeOf<IDamageStrategy>())) {
        return type;
    }
    kit::MainLoop* loop = kit::MainLoop::Current();
    // The insert succeeds only for a name not seen before, so repeats stay silent. Without a
    // running loop there is no set to remember names in, and each failure is logged.
    if (loop == nullptr || loop->Service<DamageStrategyLookup>()._reported.emplace(name).second) {
        kit::Log::Error(std::string(user) + ": no damage strategy is named \"" + std::string(name) +
                        "\"; the default strategy applies");
    }
    return nullptr;
}

} // namespace Game::Weapons
