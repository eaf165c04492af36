#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "kit/core/MainLoop.h"

namespace Game::Player {

class IAbility;

// The ability classes that the shipped ability data may name, each by its
// full class name ("Game.Player.ZeppelinAbility") with the factory that makes
// a new instance for one use. Only what is registered here can be named: a
// data asset never reaches an arbitrary class. One registry per engine, made
// on first use with the game's own classes; tests add theirs.
class AbilityClassRegistry final : public kit::LoopService {
public:
    using Factory = std::function<std::unique_ptr<IAbility>()>;

    explicit AbilityClassRegistry(kit::MainLoop& loop);

    // The running engine's registry.
    static AbilityClassRegistry& Current();

    // A second registration of a name replaces the first.
    void Register(const std::string& className, Factory factory);
    template <class T> void Register(const std::string& className) {
        Register(className, [] { return std::unique_ptr<IAbility>(std::make_unique<T>()); });
    }
    // The factory of that name; null when none is registered. A found
    // factory keeps its address for the registry's life (a registration
    // again replaces it in place).
    const Factory* Find(const std::string& className) const;

private:
    std::map<std::string, Factory> _factories;
};

} // namespace Game::Player
