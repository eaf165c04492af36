/*
 * Turns the class name in an ability's data into a new ability object, by way of a factory found
 * in the registry. The factory is looked up once and its address kept, so later calls go straight
 * to making the instance.
 */
#include "game/battle/player/abilities/AbilityBundle.h"

#include "game/battle/player/abilities/CharmAbilityData.h"
#include "game/battle/player/abilities/DivingAbilityData.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/player/abilities/IAbilityData.h"
#include "game/battle/player/abilities/SkipBombingAbilityData.h"
#include "game/battle/player/abilities/StrikeAbilityData.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

bool AbilityBundle::TryGetInstance(std::unique_ptr<IAbility>& instance) {
    return TryGetInstance(AbilityClassRegistry::Current(), instance);
}

bool AbilityBundle::TryGetInstance(AbilityClassRegistry& registry, std::unique_ptr<IAbility>& instance) {
    // Cleared first, so a failed call never leaves the caller holding an earlier ability.
    instance.reset();
    if (_factory == nullptr) {
        // Only a hit is kept: after a miss the next call searches again and finds a class
        // registered meanwhile. After a hit, the registry passed in is no longer consulted.
        _factory = registry.Find(abilityType);
    }
    if (_factory == nullptr) {
        if (!_unknownClassLogged) {
            _unknownClassLogged = true;
            kit::Log::Error("No ability class is registered as \"" + abilityType + "\"; the ability cannot be used");
        }
        return false;
    }
    instance = (*_factory)();
    // A factory may itself return null, which also counts as failure but is not logged.
    return instance != nullptr;
}

void AbilityBundle::Describe(kit::TypeBuilder<AbilityBundle>& type) {
    // The game's data records, read by their "type_name".
    kit::RegisterTypes<ZeppelinAbilityData, RammingAbilityData, RocketBarrageAbilityData, CharmAbilityData,
                       DivingAbilityData, SkipBombingAbilityData>();
    type.Name("Game.Player.AbilityBundle");
    type.Field("abilityType", &AbilityBundle::abilityType).Json("abilityType");
    type.Field("abilityButton", &AbilityBundle::abilityButton).Json("abilityButton");
    type.Field("AbilityData", &AbilityBundle::AbilityData).Json("AbilityData");
}

} // namespace Game::Player
