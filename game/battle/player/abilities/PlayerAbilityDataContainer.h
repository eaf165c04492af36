#pragma once

#include <map>
#include <memory>
#include <string>

#include "game/battle/player/abilities/AbilityBundle.h"
#include "game/battle/player/types/AbilityType.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/reflect/ReflectFwd.h"

namespace Game::Player {

class IAbility;
class IAbilityData;

// The shipped ability data ("PlayerAbilityDataContainer.json"): for each
// ability type, the class that implements it, its button template and its
// data record; and the button template of every ability without its own.
class PlayerAbilityDataContainer final : public Core::SingletonScriptable<PlayerAbilityDataContainer> {
public:
    std::map<AbilityType, AbilityBundle> abilityDataDictionary;
    // The name of the default button template.
    std::string defaultAbilityButton;

    // The running engine's asset (its reader registered on first use); null,
    // logged by the resources, when it is not shipped or does not read.
    static std::shared_ptr<PlayerAbilityDataContainer> GetInstance();

    // The type's data record, injected from the latest scene container (left
    // as it is when none is registered); false when the type has no bundle or
    // its bundle no record.
    bool TryGetAbilityData(AbilityType type, std::shared_ptr<IAbilityData>& abilityData);
    // A new instance of the type's ability class; false when the type has no
    // bundle or its class is not registered.
    bool TryGetAbilityInstance(AbilityType type, std::unique_ptr<IAbility>& ability);
    // The type's button template: the bundle's own, else the default; false
    // when that names no template of the running engine.
    bool TryGetAbilityButtonTemplate(AbilityType type, std::string& templateName) const;

    static void Describe(kit::TypeBuilder<PlayerAbilityDataContainer>& type);
};

} // namespace Game::Player
