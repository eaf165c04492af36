#pragma once

#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/device/ApplicationService.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/MissionManager.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/CoreSignals.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/units/kinds/IUnitsContainer.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/kinds/UnitsFactory.h"
#include "game/battle/units/world/GameBootstrap.h"
#include "game/battle/weapons/types/HealthSignals.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/flow/types/GameFlowSignals.h"
#include "game/core/flow/ProjectSignals.h"
#include "game/core/physics/PhysicsLayers.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"
#include "kit/signals/SignalDeclarations.h"

namespace Game::Units::testing {

// The mission scene as far as the battle world needs it: the engine on the
// shipped assets with the game's layers, the game-flow, level and damage
// adapter's signals in the project, and in the mission container the
// core signals, the pause, the registry, the factory, the
// loader, the scene controller with the shipped presets and a camera, and
// the bootstrap with its game-logic root, injected and listening.
struct MissionWorldRig {
    engine::Engine engine;
    kit::DiContainer project{"Project"};
    std::unique_ptr<kit::DiContainer> mission;
    MissionSceneController* scene = nullptr;
    engine::Camera* camera = nullptr;
    GameBootstrap* bootstrap = nullptr;
    engine::Transform* gameLogic = nullptr;
    kit::SignalBus* bus = nullptr;

    // With a mission manager, the mission container has it (the rig does not
    // own it): the ships then read the mission's state from it. Without one
    // the level is built outside a mission.
    //
    // `missionBindings` adds rows to the mission container before it starts
    // (a test's player-vehicle stand-in).
    explicit MissionWorldRig(MissionManager* missionManager = nullptr,
                             const std::function<void(kit::DiContainer&)>& missionBindings = {}) {
        auto& application = engine.Service<engine::ApplicationService>();
        engine::ApplicationSettings settings = application.Settings();
        settings.assetsPath = PK_ASSETS_DIR;
        application.Configure(settings);
        Core::PhysicsLayers::Apply(engine);
        kit::SignalBusInstaller::Install(project);
        Core::GameFlowSignals::DeclareSignals(project);
        LevelSignals::DeclareSignals(project);
        // What the damage adapter declares in the project, which ships hear.
        kit::DeclareSignal<Weapons::PrecisionStrikeSignal>(project);
        kit::DeclareSignalWithInterfaces<Weapons::UnitDestroyedSignal, Weapons::IUnitDestroyedSignal,
                                         Weapons::IUnitHealthDamagedSignal, Weapons::IUnitHealthChangedSignal>(
            project);
        // The end of a level, which units that act while it runs hear.
        kit::DeclareSignal<Core::LevelEndedSignal>(project);
        project.Start();
        mission = project.CreateSubContainer("MissionScene");
        CoreSignals::DeclareSignals(*mission);

        scene = engine::GameObject::Create("MissionSceneController")->AddComponent<MissionSceneController>();
        scene->SetMissionSceneSettings(MissionSceneSettings::LoadShipped());
        camera = engine::GameObject::Create("MissionCamera")->AddComponent<engine::Camera>();
        scene->SetMissionCamera(camera);
        bootstrap = engine::GameObject::Create("GameBootstrap")->AddComponent<GameBootstrap>();
        gameLogic = engine::GameObject::Create("GameLogic")->transform();
        bootstrap->SetGameLogicTransform(gameLogic);

        mission->BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
        mission->BindInterfacesAndSelfTo<UnitsContainer, IUnitsContainer>().AsSingle();
        mission->BindInterfacesAndSelfTo<LevelConfigLoader>().AsSingle();
        mission->BindInterfacesAndSelfTo<UnitsFactory>().AsSingle();
        mission->BindInstance(*bootstrap);
        mission->BindInstance(*scene);
        if (missionManager) {
            mission->BindInstance(*missionManager);
        }
        if (missionBindings) {
            missionBindings(*mission);
        }
        mission->Start();
        mission->Inject(*bootstrap);
        Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);
        bus = &mission->Resolve<kit::SignalBus>();
    }
    ~MissionWorldRig() { Core::PKSceneContext::RemoveContainer(*mission); }
    MissionWorldRig(const MissionWorldRig&) = delete;
    MissionWorldRig& operator=(const MissionWorldRig&) = delete;
};

} // namespace Game::Units::testing
