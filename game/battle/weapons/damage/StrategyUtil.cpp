/*
 * Keeps one shared instance per concrete strategy class in a cache owned by the current main loop,
 * and resolves strategy classes from type information or a name. Both lookup routes, by C++ type
 * from the header's template and by reflected type here, use the same map key, so they meet at the
 * same object. Defaults are held as classes and turned into instances only when asked for. Callers
 * get raw pointers while the cache keeps its share of the ownership.
 */
#include "game/battle/weapons/damage/StrategyUtil.h"

#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <utility>

#include "game/battle/weapons/types/damage/AbsoluteHealStrategy.h"
#include "game/battle/weapons/types/damage/FlatDamageStrategy.h"
#include "game/battle/weapons/types/damage/FlatHealStrategy.h"
#include "game/battle/weapons/types/damage/OneShotDamageStrategy.h"
#include "kit/core/MainLoop.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Weapons {
namespace {

// Obtained only through Cache(), so the map and both defaults change together when the current
// main loop does.
class StrategyCache final : public kit::LoopService {
public:
    explicit StrategyCache(kit::MainLoop&) {
        // Registered up front: templates name them before any is used.
        kit::RegisterTypes<FlatDamageStrategy, OneShotDamageStrategy, FlatHealStrategy, AbsoluteHealStrategy>();
        strategies.reserve(8);
    }

    // Keyed by the instance's concrete class. The entry holds the cache's reference to the object,
    // so overwriting it gives that reference up while callers may still hold the raw pointer.
    std::unordered_map<std::type_index, std::shared_ptr<IHealthOperationStrategy>> strategies;
    // A class rather than an instance: after Set replaces the cached FlatDamageStrategy, the
    // default damage strategy is the replacement too.
    const kit::TypeInfo* defaultDamageStrategyType = &kit::TypeOf<FlatDamageStrategy>();
    const kit::TypeInfo* defaultHealStrategyType = &kit::TypeOf<FlatHealStrategy>();
};

// Looks the service up on every call instead of keeping it in a static, which would tie callers to
// one main loop.
StrategyCache& Cache() {
    return kit::MainLoop::Require().Service<StrategyCache>();
}

} // namespace

// Never creates anything; null tells the template Get that it has to make the instance and hand it
// to AddCached.
IHealthOperationStrategy* StrategyUtil::FindCached(const std::type_info& type) {
    auto& strategies = Cache().strategies;
    auto found = strategies.find(std::type_index(type));
    return found == strategies.end() ? nullptr : found->second.get();
}

IHealthOperationStrategy* StrategyUtil::AddCached(const std::type_info& type,
                                                  std::shared_ptr<IHealthOperationStrategy> strategy) {
    // Taken before the move, which leaves the parameter empty.
    IHealthOperationStrategy* raw = strategy.get();
    Cache().strategies[std::type_index(type)] = std::move(strategy);
    return raw;
}

// The checks run from cheap rejection to creation: an unsuitable class gives null, a cached one is
// returned as it is, and only a miss constructs.
IHealthOperationStrategy* StrategyUtil::Get(const kit::TypeInfo* strategyType) {
    if (!strategyType || strategyType->IsAbstractClass() || !strategyType->CppType() ||
        !strategyType->IsAssignableTo(kit::TypeOf<IHealthOperationStrategy>())) {
        return nullptr;
    }
    // The C++ type, not the TypeInfo address, is the key, so an instance made by the template Get
    // or stored by Set is found here.
    const std::type_index key = *strategyType->CppType();
    auto& strategies = Cache().strategies;
    if (auto found = strategies.find(key); found != strategies.end()) {
        return found->second.get();
    }
    // Checked only after the cache lookup, so a class without a parameterless constructor still
    // works once Set has supplied an instance of it.
    if (!strategyType->CanCreate()) {
        throw std::invalid_argument(
            "[Damage System] Strategy type should have a parameterless constructor!\nParameter name: strategyType");
    }
    std::shared_ptr<IHealthOperationStrategy> created = strategyType->Create<IHealthOperationStrategy>();
    if (!created) {
        return nullptr;
    }
    IHealthOperationStrategy* raw = created.get();
    strategies[key] = std::move(created);
    return raw;
}

void StrategyUtil::Set(std::shared_ptr<IHealthOperationStrategy> strategy) {
    if (!strategy) {
        return;
    }
    const IHealthOperationStrategy& instance = *strategy;
    // typeid on a reference to a polymorphic object gives its dynamic class, so a FlatHealStrategy
    // passed as the interface is stored under FlatHealStrategy. The reference stays good because
    // the move transfers ownership, not the object.
    Cache().strategies[std::type_index(typeid(instance))] = std::move(strategy);
}

IDamageStrategy* StrategyUtil::DefaultDamageStrategy() {
    // Null when Get yields none or the instance is not a damage strategy.
    return dynamic_cast<IDamageStrategy*>(Get(Cache().defaultDamageStrategyType));
}

IHealStrategy* StrategyUtil::DefaultHealStrategy() {
    return dynamic_cast<IHealStrategy*>(Get(Cache().defaultHealStrategyType));
}

void StrategyUtil::SetDefaultDamageStrategyType(const kit::TypeInfo& type) {
    // Keeps the address, so the type information has to outlive the cache's use of it.
    Cache().defaultDamageStrategyType = &type;
}

void StrategyUtil::SetDefaultHealStrategyType(const kit::TypeInfo& type) {
    Cache().defaultHealStrategyType = &type;
}

const kit::TypeInfo* StrategyUtil::FindStrategyType(std::string_view name) {
    if (name.empty()) {
        return nullptr;
    }
    // Called for its side effect: constructing the cache registers the built-in strategies, which
    // must happen before the registry is searched.
    Cache();
    const kit::TypeInfo& strategy = kit::TypeOf<IHealthOperationStrategy>();
    if (const kit::TypeInfo* byFullName = kit::TypeRegistry::FindByFullName(name)) {
        // A full-name match settles the search: if that class is no strategy the result is null,
        // and short names are not tried.
        return byFullName->IsAssignableTo(strategy) ? byFullName : nullptr;
    }
    // With several strategies of the same short name, the first in registry order wins.
    for (const kit::TypeInfo* type : kit::TypeRegistry::All()) {
        if (type->Name() == name && type->IsAssignableTo(strategy)) {
            return type;
        }
    }
    return nullptr;
}

} // namespace Game::Weapons
