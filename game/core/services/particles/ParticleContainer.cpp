/*
 * Turns the asset's list of prefab names into effect templates that can be found by identifier.
 * The first call of Templates or Find runs Build, which needs a running engine for its prefab
 * registry; later calls reuse the result, so names added to Particles after that have no effect.
 */
#include "game/core/services/particles/ParticleContainer.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "game/core/services/particles/ParticleControllerComponent.h"
#include "game/core/util/scene/JsonScriptableLoader.h"
#include "game/core/util/scene/SingletonScriptable.h"
#include "kit/core/Log.h"
#include "kit/json/JsonCodec.h"
#include "kit/reflect/TypeBuilder.h"
#include "kit/reflect/TypeOf.h"

namespace Game::Core {

std::shared_ptr<ParticleContainer> ParticleContainer::GetInstance() {
    // Has to come before the instance is requested, so that a first load can already use the JSON
    // loader.
    UseJsonScriptableLoader<ParticleContainer>();
    return SingletonScriptable<ParticleContainer>::GetInstance();
}

void ParticleContainer::Build() {
    // Set before the loop, so the list is built once and entries left out are not tried again.
    _built = true;
    engine::PrefabRegistry& prefabs = engine::Engine::Require().Prefabs();
    std::vector<std::string> duplicates;
    for (const std::string& name : Particles) {
        // An unknown name and a prefab without the controller both end as null and are skipped
        // with the same message.
        engine::GameObject* templateObject = prefabs.Contains(name) ? prefabs.Get(name) : nullptr;
        auto* controller = templateObject ? templateObject->GetComponent<ParticleControllerComponent>() : nullptr;
        if (!controller) {
            kit::Log::Error("ParticleContainer: no effect template \"" + name + "\"; left out");
            continue;
        }
        _templates.push_back(controller);
        const std::string id = controller->Identifier();
        // The first template with an id keeps it; a later one stays in _templates, but Find does
        // not return it. An id used three times is still listed once in the error.
        if (!_lookup.emplace(id, controller).second &&
            std::find(duplicates.begin(), duplicates.end(), id) == duplicates.end()) {
            duplicates.push_back(id);
        }
    }
    if (!duplicates.empty()) {
        std::string message = "Duplicated particle names found!";
        for (const std::string& id : duplicates) {
            message += "\n" + id;
        }
        kit::Log::Error(message);
    }
}

const std::vector<ParticleControllerComponent*>& ParticleContainer::Templates() {
    if (!_built) {
        Build();
    }
    return _templates;
}

ParticleControllerComponent* ParticleContainer::Find(const std::string& id) {
    if (!_built) {
        Build();
    }
    const auto found = _lookup.find(id);
    return found == _lookup.end() ? nullptr : found->second;
}

// Returns an empty list without an instance; an id shared by two templates appears twice.
std::vector<std::string> ParticleContainer::GetParticleIds() {
    std::vector<std::string> ids;
    if (std::shared_ptr<ParticleContainer> container = GetInstance()) {
        for (const ParticleControllerComponent* effect : container->Templates()) {
            ids.push_back(effect->Identifier());
        }
    }
    return ids;
}

void ParticleContainer::Describe(kit::TypeBuilder<ParticleContainer>& type) {
    type.Name("Game.Core.ParticleContainer");
    type.Field("Particles", &ParticleContainer::Particles).Json("Particles");
}

} // namespace Game::Core
