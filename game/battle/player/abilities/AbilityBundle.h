#pragma once

#include <memory>
#include <string>

#include "game/battle/player/abilities/AbilityClassRegistry.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

class IAbility;
class IAbilityData;

// One ability in the shipped ability data: the class that implements it, its
// own button template and its data record.
class AbilityBundle {
public:
    // The full name of the ability's class, as AbilityClassRegistry knows it.
    std::string abilityType;
    // The name of the ability's own button template; empty for the default.
    std::string abilityButton;
    // The ability's record, of its own class.
    std::shared_ptr<IAbilityData> AbilityData;

    // A new instance of the ability's class, looked up in the running
    // engine's registry on first use and kept. False when no class of that
    // name is registered: said once in the log, as the data names a class
    // the game does not have.
    bool TryGetInstance(std::unique_ptr<IAbility>& instance);
    bool TryGetInstance(AbilityClassRegistry& registry, std::unique_ptr<IAbility>& instance);

    static void Describe(kit::TypeBuilder<AbilityBundle>& type);

private:
    const AbilityClassRegistry::Factory* _factory = nullptr;
    bool _unknownClassLogged = false;
};

} // namespace Game::Player
