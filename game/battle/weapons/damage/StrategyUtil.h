#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "game/battle/weapons/types/damage/IHealthOperationStrategy.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Weapons {

// The one instance of each strategy class, and the default classes for
// requests that carry none. The cache belongs to the running engine (its
// main loop), not to the process: two engines in one test never share a
// replaced instance or a changed default, and a new engine starts clean.
// Instances are made on first use and live as long as the engine.
class StrategyUtil {
public:
    // None for an abstract T; otherwise the cached T, made on first use.
    template <class T>
    static T* Get() {
        static_assert(std::is_base_of_v<IHealthOperationStrategy, T>, "a strategy implements IHealthOperationStrategy");
        if constexpr (std::is_abstract_v<T>) {
            return nullptr;
        } else {
            static_assert(std::is_default_constructible_v<T>, "a strategy has a parameterless constructor");
            kit::TypeOf<T>();
            // Cached under exactly T (Set keys by the instance's own class),
            // so the stored object is a T.
            if (IHealthOperationStrategy* found = FindCached(typeid(T))) {
                return static_cast<T*>(found);
            }
            return static_cast<T*>(AddCached(typeid(T), std::make_shared<T>()));
        }
    }

    // None for no class, an abstract class, an interface or a class that is
    // no strategy. A concrete strategy class that cannot be made without
    // arguments throws std::invalid_argument (parameter "strategyType").
    static IHealthOperationStrategy* Get(const kit::TypeInfo* strategyType);

    // Caches the instance under its own class, replacing the cached one;
    // none is ignored.
    static void Set(std::shared_ptr<IHealthOperationStrategy> strategy);

    template <class T>
    static void SetDefaultDamageStrategy() {
        static_assert(std::is_base_of_v<IDamageStrategy, T>, "the default damage strategy is a damage strategy");
        if constexpr (!std::is_abstract_v<T>) {
            SetDefaultDamageStrategyType(kit::TypeOf<T>());
        }
    }
    template <class T>
    static void SetDefaultHealStrategy() {
        static_assert(std::is_base_of_v<IHealStrategy, T>, "the default heal strategy is a heal strategy");
        if constexpr (!std::is_abstract_v<T>) {
            SetDefaultHealStrategyType(kit::TypeOf<T>());
        }
    }

    // FlatDamageStrategy and FlatHealStrategy unless changed.
    static IDamageStrategy* DefaultDamageStrategy();
    static IHealStrategy* DefaultHealStrategy();

    // The strategy class a template names: a registered class implementing
    // IHealthOperationStrategy, by full name ("Game.Weapons.OneShotDamageStrategy")
    // or, failing that, by class name ("OneShotDamageStrategy"). None when no
    // such class exists (empty names included).
    static const kit::TypeInfo* FindStrategyType(std::string_view name);

private:
    static IHealthOperationStrategy* FindCached(const std::type_info& type);
    static IHealthOperationStrategy* AddCached(const std::type_info& type,
                                               std::shared_ptr<IHealthOperationStrategy> strategy);
    static void SetDefaultDamageStrategyType(const kit::TypeInfo& type);
    static void SetDefaultHealStrategyType(const kit::TypeInfo& type);
};

} // namespace Game::Weapons
