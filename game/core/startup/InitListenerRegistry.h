#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "kit/di/DiFwd.h"

namespace Game::Core {

class IRequireInit;

// One listener of one source, ready to be told.
struct InitListener {
    std::string name; // the listener's class, for the start-up trace
    std::function<void(IRequireInit& source)> call;
};

// Listeners are keyed by the source's run-time class, but the container
// resolves by static type: IInitializableAfter<ConfigManager> is a type of its
// own for every source class. This registry remembers, per source class, how
// to resolve and call that contract. Every IInitializableAfter<S> in the
// program adds its S here during static initialisation (see
// IInitializableAfter.h), so a source class that nobody listens for simply
// has no entry.
class InitListenerRegistry {
public:
    using Resolver = std::function<std::vector<InitListener>(kit::DiContainer& container)>;

    // Defined in IInitializableAfter.h, next to the contract it resolves.
    template <class TSource> static bool Register();

    // Every listener of `sourceType` bound in `container` itself (not its
    // parents), in binding order; empty when nobody listens for that class.
    static std::vector<InitListener> Resolve(kit::DiContainer& container, const std::type_info& sourceType);
    static bool IsRegistered(const std::type_info& sourceType);

private:
    static void Add(const std::type_info& sourceType, Resolver resolver);
};

} // namespace Game::Core
