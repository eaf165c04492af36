/*
 * Maps full class names to factories, filled by the constructor with the game's own abilities and
 * open to later additions.
 */
#include "game/battle/player/abilities/AbilityClassRegistry.h"

#include <utility>

#include "game/battle/player/abilities/CharmAbility.h"
#include "game/battle/player/abilities/DivingAbility.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/player/abilities/SkipBombAbility.h"
#include "game/battle/player/abilities/StrikeAbility.h"

namespace Game::Player {

// The game's ability classes join the constructor, one line each, as they
// are built.
AbilityClassRegistry::AbilityClassRegistry(kit::MainLoop& loop) {
    static_cast<void>(loop);
    // These strings have to equal the abilityType texts in the data exactly, case included, since
    // the lookup compares them as plain map keys.
    Register<ZeppelinAbility>("Game.Player.ZeppelinAbility");
    Register<RammingAbility>("Game.Player.RammingAbility");
    Register<RocketBarrageAbility>("Game.Player.RocketBarrageAbility");
    Register<CharmAbility>("Game.Player.CharmAbility");
    Register<DivingAbility>("Game.Player.DivingAbility");
    Register<SkipBombAbility>("Game.Player.SkipBombAbility");
}

AbilityClassRegistry& AbilityClassRegistry::Current() { return kit::MainLoop::Require().Service<AbilityClassRegistry>(); }

void AbilityClassRegistry::Register(const std::string& className, Factory factory) {
    // Assigning to an existing key keeps its map node, so a bundle holding the old pointer calls
    // the new factory from then on.
    _factories[className] = std::move(factory);
}

const AbilityClassRegistry::Factory* AbilityClassRegistry::Find(const std::string& className) const {
    const auto found = _factories.find(className);
    // An empty std::function counts as not registered, because calling it would throw.
    return found == _factories.end() || !found->second ? nullptr : &found->second;
}

} // namespace Game::Player
