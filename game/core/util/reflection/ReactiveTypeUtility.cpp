/*
 * Answers whether a class is reactive from two caches, and asks reflection only about a class
 * found in neither. Each new answer goes into exactly one cache, so later questions end at a
 * lookup.
 */
#include "game/core/util/reflection/ReactiveTypeUtility.h"

#include <unordered_map>
#include <unordered_set>

#include "kit/reflect/Reflection.h"
#include "kit/reflect/TypeRegistry.h"

namespace Game::Core {
namespace {

struct Caches {
    // Keyed by address, so a TypeInfo must stay in place as long as the caches do.
    std::unordered_map<const kit::TypeInfo*, std::type_index> reactive;
    std::unordered_set<const kit::TypeInfo*> notReactive;
};

Caches& State() {
    static Caches caches;
    return caches;
}

} // namespace

bool ReactiveTypeUtility::IsReactiveProperty(const kit::TypeInfo& type, std::optional<std::type_index>& valueType) {
    // Cleared first, so every false return leaves it empty whatever the caller passed in.
    valueType.reset();
    Caches& caches = State();
    if (caches.notReactive.count(&type) > 0) {
        return false;
    }
    if (auto found = caches.reactive.find(&type); found != caches.reactive.end()) {
        valueType = found->second;
        return true;
    }
    // Looked up once, at the first question the caches cannot answer.
    static const kit::TypeInfo& definition = kit::TypeRegistry::GenericDefinition("Kit.ReactiveProperty`1");
    const std::optional<std::type_index> argument = kit::Reflection::IsSubclassOfRawGeneric(definition, type)
                                                        ? kit::Reflection::GetGenericType(type)
                                                        : std::nullopt;
    // Also taken when the class is reactive by its bases but no type argument is found.
    if (!argument) {
        caches.notReactive.insert(&type);
        return false;
    }
    caches.reactive.emplace(&type, *argument);
    valueType = argument;
    return true;
}

bool ReactiveTypeUtility::IsCached(const kit::TypeInfo& type) {
    return State().notReactive.count(&type) > 0 || State().reactive.count(&type) > 0;
}

} // namespace Game::Core
