#include "game/core/startup/InitListenerRegistry.h"

#include <unordered_map>
#include <utility>

namespace Game::Core {
namespace {

// Filled from static initialisers, so it must exist before the first of them
// runs: a function-local static rather than a global.
std::unordered_map<std::type_index, InitListenerRegistry::Resolver>& Resolvers() {
    static std::unordered_map<std::type_index, InitListenerRegistry::Resolver> resolvers;
    return resolvers;
}

} // namespace

void InitListenerRegistry::Add(const std::type_info& sourceType, Resolver resolver) {
    Resolvers().try_emplace(std::type_index(sourceType), std::move(resolver));
}

std::vector<InitListener> InitListenerRegistry::Resolve(kit::DiContainer& container, const std::type_info& sourceType) {
    auto found = Resolvers().find(std::type_index(sourceType));
    if (found == Resolvers().end()) {
        return {};
    }
    return found->second(container);
}

bool InitListenerRegistry::IsRegistered(const std::type_info& sourceType) {
    return Resolvers().count(std::type_index(sourceType)) > 0;
}

} // namespace Game::Core
