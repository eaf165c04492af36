#pragma once

#include <memory>
#include <utility>

#include "engine/scene/GameObject.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/pools/ObjectSpawner.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::Testing {

// A mission container with the blueprint and stat systems over one blueprint
// list, registered as the latest scene context so that the shared pool injects
// what it spawns from it. Blueprints spawn once injected: build a handler over
// the list with the container, or Inject them one by one. Needs a live engine.
class BlueprintMission {
public:
    explicit BlueprintMission(std::shared_ptr<BlueprintContainer> blueprints) : list(std::move(blueprints)) {
        kit::SignalBusInstaller::Install(container);
        auto* blueprintSystem = engine::GameObject::Create("Context")->AddComponent<BlueprintSystemInstaller>();
        blueprintSystem->blueprintContainer = list;
        container.Install(*blueprintSystem);
        container.Install(*engine::GameObject::Create("Context")->AddComponent<StatSystemInstaller>());
        container.Start();
        Core::PKSceneContext::InitSceneContext(container, Core::SceneContextType::Mission);
    }
    ~BlueprintMission() { Core::PKSceneContext::RemoveContainer(container); }
    BlueprintMission(const BlueprintMission&) = delete;
    BlueprintMission& operator=(const BlueprintMission&) = delete;

    kit::SignalBus& Bus() { return container.Resolve<kit::SignalBus>(); }
    Core::ObjectSpawner& Pool() { return container.Resolve<Core::ObjectSpawner>(); }
    template <class TBlueprint> void Inject(TBlueprint& blueprint) { blueprint.OnInject(&Bus(), &Pool()); }

    std::shared_ptr<BlueprintContainer> list;
    kit::DiContainer container{"Mission"};
};

} // namespace Game::Weapons::Testing
