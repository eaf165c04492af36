/*
 * Answers, by ability type, what the shipped asset says about an ability: its data record, a new
 * instance of its class, or the name of its button template. Each lookup goes through the same
 * dictionary, filled from JSON by the fields Describe names, and reports an absent entry by
 * returning false. Records are shared and injected on request, while instances are made anew.
 */
#include "game/battle/player/abilities/PlayerAbilityDataContainer.h"

#include "engine/core/Engine.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/battle/player/abilities/IAbility.h"
#include "game/battle/player/abilities/IAbilityData.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Player {

std::shared_ptr<PlayerAbilityDataContainer> PlayerAbilityDataContainer::GetInstance() {
    // Has to come before the lookup, which needs the reader to load the asset.
    Core::UseJsonScriptableLoader<PlayerAbilityDataContainer>();
    return SingletonScriptable::GetInstance();
}

bool PlayerAbilityDataContainer::TryGetAbilityData(AbilityType type, std::shared_ptr<IAbilityData>& abilityData) {
    // Cleared first, so a caller reusing its pointer never keeps an earlier type's record after a
    // false.
    abilityData.reset();
    const auto found = abilityDataDictionary.find(type);
    if (found == abilityDataDictionary.end() || !found->second.AbilityData) {
        return false;
    }
    // The dictionary's own object, not a copy: a change made through it is seen by the next
    // caller.
    abilityData = found->second.AbilityData;
    // Done on each request, so the record is injected from the scene container that is latest now.
    if (kit::DiContainer* latest = Core::PKSceneContext::GetContainerFor(Core::SceneContextType::Latest)) {
        latest->Inject(*abilityData);
    }
    return true;
}

bool PlayerAbilityDataContainer::TryGetAbilityInstance(AbilityType type, std::unique_ptr<IAbility>& ability) {
    ability.reset();
    const auto found = abilityDataDictionary.find(type);
    return found != abilityDataDictionary.end() && found->second.TryGetInstance(ability);
}

bool PlayerAbilityDataContainer::TryGetAbilityButtonTemplate(AbilityType type, std::string& templateName) const {
    const auto found = abilityDataDictionary.find(type);
    // Written even when the result is false, so the caller can tell which name was missing.
    templateName = found != abilityDataDictionary.end() && !found->second.abilityButton.empty()
                       ? found->second.abilityButton
                       : defaultAbilityButton;
    engine::Engine* engine = engine::Engine::Current();
    // The engine's null check must precede its use.
    return !templateName.empty() && engine != nullptr && engine->Prefabs().Contains(templateName);
}

void PlayerAbilityDataContainer::Describe(kit::TypeBuilder<PlayerAbilityDataContainer>& type) {
    type.Name("Game.Player.PlayerAbilityDataContainer");
    // These keys must match the asset's.
    type.Field("abilityDataDictionary", &PlayerAbilityDataContainer::abilityDataDictionary)
        .Json("abilityDataDictionary");
    type.Field("defaultAbilityButton", &PlayerAbilityDataContainer::defaultAbilityButton)
        .Json("defaultAbilityButton");
}

} // namespace Game::Player
