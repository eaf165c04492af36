/*
 * Turns a level load request into a running battle level and takes it down again on request. The
 * bus handlers set up in Inject start LoadLevel, which wraps BuildLevel: config and look preset
 * first, then the entity world, the quadtree, the units and at last the system groups. Once the
 * component is enabled, Update and FixedUpdate run those groups unless the game is paused. An
 * exception from BuildLevel leads into the same UnloadLevel as an ordinary unload, and the outcome
 * is fired on the bus.
 */
#include "game/battle/units/world/GameBootstrap.h"

#include <cstdint>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/MissionSceneController.h"
#include "game/battle/flow/types/LevelConfigExtensions.h"
#include "game/battle/flow/types/LevelEnvironmentType.h"
#include "game/battle/flow/types/LevelRuntimeConfig.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/flow/types/MissionChunkData.h"
#include "game/battle/units/kinds/LevelConfigLoader.h"
#include "game/battle/units/kinds/UnitsContainer.h"
#include "game/battle/units/world/FindMoveTargetSystem.h"
#include "game/battle/units/world/UnitsMoveSystem.h"
#include "game/core/services/ReflectionProbeController.h"
#include "game/core/services/quality/IQualitySettingsHandler.h"
#include "kit/core/Log.h"
#include "kit/di/DiContainer.h"
#include "kit/ecs/Systems.h"
#include "kit/ecs/World.h"
#include "kit/reflect/TypeOf.h"
#include "kit/signals/SignalBus.h"
#include "kit/tasks/Waits.h"

namespace Game::Units {

// Stores factories and not systems, because the quadtree they need does not exist until a level is
// loaded. BuildSystems calls them on each load, so no system object is carried from one level to
// the next.
GameBootstrap::LevelSystems GameBootstrap::MovementSystems() {
    LevelSystems systems;
    systems.Gameplay.emplace_back(
        [](UnitQuadTree& quadTree) { return std::make_unique<FindMoveTargetSystem>(quadTree); });
    systems.Physics.emplace_back([](UnitQuadTree& quadTree) {
        return std::make_unique<UnitsMoveSystem>(quadTree, UnitsMoveSystem::NavigationUpdateInterval);
    });
    return systems;
}

GameBootstrap::GameBootstrap() : _levelSystems(MovementSystems()) {}
GameBootstrap::GameBootstrap(const GameBootstrap& other) = default;
GameBootstrap::~GameBootstrap() = default;

// A service the container lacks leaves a null pointer, and its users test for that: without a
// pause handler the level never counts as paused, and without a scene controller or a level loader
// a load fails with an error.
void GameBootstrap::Inject(kit::DiContainer& container) {
    _levelConfigLoader = container.TryResolve<LevelConfigLoader>();
    _sceneController = container.TryResolve<MissionSceneController>();
    _pauseStateHandler = container.TryResolve<GamePauseStateHandler>();
    if (auto* units = container.TryResolve<UnitsContainer>()) {
        OnInject(*units);
    }
    // Injected again (a scene injected twice): one pair of subscriptions.
    _compositeDisposable->Clear();
    _bus = container.TryResolve<kit::SignalBus>();
    if (!_bus) {
        kit::Log::Error("GameBootstrap has no signal bus and will build no level");
        return;
    }
    // Both handlers capture this, so their subscriptions are kept in _compositeDisposable, which
    // OnDestroy disposes of.
    _compositeDisposable->Add(_bus->Subscribe<LevelLoadRequestSignal>(
        [this](const LevelLoadRequestSignal& signal) { OnLevelLoadRequest(signal.MissionChunkData); }));
    _compositeDisposable->Add(_bus->Subscribe<LevelUnloadRequestSignal>(
        [this](const LevelUnloadRequestSignal& signal) { UnloadLevel(signal.HasNextChunk); }));
}

void GameBootstrap::OnInject(UnitsContainer& unitsContainer) {
    _unitsContainer = &unitsContainer;
}

engine::Transform* GameBootstrap::GameLogicTransform() const {
    return _gameLogicTransform.Get();
}

void GameBootstrap::SetGameLogicTransform(engine::Transform* transform) {
    _gameLogicTransform = transform;
}

void GameBootstrap::SetTutorialTemplate(engine::GameObject* tutorialTemplate) {
    _tutorialTemplate = tutorialTemplate;
}

void GameBootstrap::SetReflectionProbeController(Core::ReflectionProbeController* controller) {
    _reflectionProbeController = controller;
}

void GameBootstrap::SetWorld(std::unique_ptr<kit::ecs::World> world) {
    *_world = std::move(world);
}

// A value that is not listed falls out of the switch and counts as not high, like Medium.
bool GameBootstrap::IsHighQuality(Core::QualitySettingType quality) {
    switch (quality) {
    case Core::QualitySettingType::High:
    case Core::QualitySettingType::VeryHigh:
    case Core::QualitySettingType::Ultra:
    case Core::QualitySettingType::Default:
        return true;
    case Core::QualitySettingType::VeryLow:
    case Core::QualitySettingType::Low:
    case Core::QualitySettingType::Medium:
        break;
    }
    return false;
}

void GameBootstrap::Awake() {
    SetEnabled(false);
}

// The subscriptions go first so that no further request can start a load; then the loads still
// under way are ended, as they work on this component's fields.
void GameBootstrap::OnDestroy() {
    _compositeDisposable->Dispose();
    _loads->KillAll();
}

void GameBootstrap::OnLevelLoadRequest(std::shared_ptr<MissionChunkData> chunk) {
    _loads->Run(LoadLevel(std::move(chunk)), "GameBootstrap.LoadLevel");
}

// Turns the outcome of BuildLevel into one of two signals. BuildLevel fills in levelFileName by
// reference as soon as it knows it, so the error names the level even when a later step throws; a
// request without a config keeps the placeholder.
kit::Task<> GameBootstrap::LoadLevel(std::shared_ptr<MissionChunkData> chunk) {
    std::string levelFileName = "(no level)";
    std::string failure;
    try {
        kit::Task<> building = BuildLevel(std::move(chunk), levelFileName);
        co_await building;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "an unknown error";
    }
    if (failure.empty()) {
        // Outside the guard: a listener that throws here fails its own work,
        // not the level that was built.
        _bus->Fire(LevelLoadCompleteSignal{});
        co_return;
    }
    kit::Log::Error("The level " + levelFileName + " could not be built: " + failure +
                    "; what was built of it is taken down again");
    // Passing false also releases the loader's resources. The teardown is complete before the
    // failure signal goes out, so its listeners find no world.
    UnloadLevel(false);
    _bus->Fire(LevelLoadFailedSignal(levelFileName));
}

kit::Task<> GameBootstrap::BuildLevel(std::shared_ptr<MissionChunkData> chunk, std::string& levelFileName) {
    const bool highQuality = IsHighQuality(Core::IQualitySettingsHandler::Instance().CurrentSettingType());
    // Tested before _runtimeConfig is replaced, so an empty request leaves the last config in
    // place.
    if (!chunk || !chunk->RuntimeConfig) {
        throw std::invalid_argument("the load request names no level");
    }
    *_runtimeConfig = chunk->RuntimeConfig;
    LevelRuntimeConfig& level = **_runtimeConfig;
    levelFileName = level.LevelConfig.Identifier().FileName();

    // A missing scene controller ends in the same error as an environment without a preset. Past
    // the check below, _sceneController is known to be set, which the MissionCamera call relies
    // on.
    const MissionSceneSettings* settings =
        _sceneController ? _sceneController->GetSceneSettingsFor(level.EnvironmentType(), highQuality) : nullptr;
    if (!settings) {
        throw std::runtime_error("the mission scene has no look preset for the environment " +
                                 kit::EnumOf<LevelEnvironmentType>().ToText(static_cast<uint64_t>(
                                     static_cast<int64_t>(level.EnvironmentType()))));
    }
    *_sceneSettings = *settings;

    *_world = std::make_unique<kit::ecs::World>();
    BuildQuadTree();

    if (!_levelConfigLoader) {
        throw std::logic_error("the mission scene has no level loader");
    }
    // The rest of the build waits for the units, and an exception from spawning reaches LoadLevel
    // just like those thrown here.
    kit::Task<> spawning = _levelConfigLoader->SpawnUnitFromConfig(level.LevelConfig, _gameLogicTransform.Get());
    co_await spawning;

    if (engine::Camera* camera = _sceneController->MissionCamera()) {
        (*_sceneSettings)->ApplySettings(*camera);
    }
    if (_reflectionProbeController) {
        _reflectionProbeController->RunUpdateLighting();
    }
    // Comes before SetEnabled(true), so that the first Update of a new level finds both groups
    // filled and initialised.
    BuildSystems();

    _allSpawned->clear();
    _allSpawned->reserve(1);
    // The copy is remembered in _allSpawned because UnloadLevel destroys it from there; units are
    // tracked by the units container instead.
    if (level.IsTutorial() && _tutorialTemplate) {
        _allSpawned->emplace_back(engine::Object::Instantiate(_tutorialTemplate.Get()));
    }

    // The level already runs during the light delay below, before its completion is announced.
    SetEnabled(true);

    // The lighting of the freshly placed level settles under a flat ambient
    // first; the sky's takes over a moment of game time later.
    engine::RenderSettings::Active().ambientMode = engine::AmbientMode::Flat;
    kit::DelayWait settle = kit::Delay(AmbientSwitchDelay, kit::DelayType::Scaled, kit::Phase::Update);
    co_await settle;
    engine::RenderSettings::Active().ambientMode = engine::AmbientMode::Skybox;
}

// Reads _runtimeConfig and _sceneSettings, so both must be set first.
void GameBootstrap::BuildQuadTree() {
    LevelRuntimeConfig& level = **_runtimeConfig;
    // The move points' extent is widened by the offset on each side, so x from -300 to 250 becomes
    // -450 to 400. A level without move points gets the preset's rectangle.
    const engine::Rect rect =
        LevelConfigExtensions::GetMovePointsRect(level, (*_sceneSettings)->CoreGameConfig.QuadTreeRect(),
                                                 MovePointsEdgeOffset);
    // The old tree goes before the blocker it holds.
    *_quadTree = std::make_unique<UnitQuadTree>(QuadTreeMaxDepth, 0, rect, QuadTreeMaxPoolSize);
    *_cameraBlocker = std::make_unique<TreeUnit>();

    TreeUnit& blocker = **_cameraBlocker;
    // The tree is flat: the camera's z becomes the tree's y, and its height is dropped.
    const engine::Vector3 view = level.LevelConfig.InitialCameraPosition;
    const engine::Vector2 centre(view.x, view.z);
    // The rectangle starts at its lower corner, so a view at (20, 200) gives the corner (-23.75,
    // 156.25).
    const float half = CameraBlockerSize * 0.5f;
    const engine::Rect square(centre.x - half, centre.y - half, CameraBlockerSize, CameraBlockerSize);
    blocker.SetPosition(centre);
    blocker.SetBounds(square);
    blocker.SetBlocker(true);
    (*_quadTree)->Insert(blocker, Navigation::RotatedRect(square, 0.0f));
}

// Needs the world and the quadtree. Both groups are filled before either is initialised, so a
// factory that throws leaves no group started.
void GameBootstrap::BuildSystems() {
    kit::ecs::World& world = **_world;
    UnitQuadTree& quadTree = **_quadTree;
    *_gameplaySystems = std::make_unique<kit::ecs::Systems>(world);
    for (const SystemFactory& make : _levelSystems.Gameplay) {
        (*_gameplaySystems)->Add(make(quadTree));
    }
    *_physicsSystems = std::make_unique<kit::ecs::Systems>(world);
    for (const SystemFactory& make : _levelSystems.Physics) {
        (*_physicsSystems)->Add(make(quadTree));
    }
    (*_gameplaySystems)->Init();
    (*_physicsSystems)->Init();
}

void GameBootstrap::Update() {
    if (!enabled()) {
        return;
    }
    // A pause does not disable the component, because Update is still needed each frame to hold
    // the ships.
    if (_pauseStateHandler && _pauseStateHandler->IsGamePaused()) {
        HoldEnemyShips();
        return;
    }
    if (*_gameplaySystems) {
        (*_gameplaySystems)->Run();
    }
}

// The physics group stays after an unload, so between levels it is the enabled flag that keeps it
// from running.
void GameBootstrap::FixedUpdate() {
    if (!enabled() || (_pauseStateHandler && _pauseStateHandler->IsGamePaused())) {
        return;
    }
    if (*_physicsSystems) {
        (*_physicsSystems)->Run();
    }
}

// Every frame of the pause: forces that were acting when the level stopped
// would otherwise carry the ships on.
void GameBootstrap::HoldEnemyShips() {
    if (!_unitsContainer) {
        return;
    }
    for (CoreGameUnit* unit : _unitsContainer->EnemyShips()) {
        if (auto* body = unit ? unit->GetComponent<engine::Rigidbody>() : nullptr) {
            body->SetVelocity(engine::Vector3(0.0f));
        }
    }
}

// Tolerates a level that is only partly there: a failed load takes down
// what it had built the same way.
void GameBootstrap::UnloadLevel(bool hasNextChunk) {
    // Switched off first, so that no frame runs the groups while the level is being taken apart.
    SetEnabled(false);
    if (*_gameplaySystems) {
        (*_gameplaySystems)->Destroy();
        _gameplaySystems->reset();
    }
    // The units' entities go with the world: units disabled after this find
    // no world and delete nothing one by one.
    _world->reset();
    // Between chunks the loader keeps its resources for the next level; they go at the mission's
    // end or after a failed load.
    if (!hasNextChunk && _levelConfigLoader) {
        _levelConfigLoader->ReleaseManagedResources();
    }
    // An object that is already destroyed makes its Ref test false and is skipped.
    for (engine::Ref<engine::GameObject>& spawned : *_allSpawned) {
        if (spawned) {
            engine::Object::Destroy(spawned.Get());
        }
    }
    _allSpawned->clear();
    if (_unitsContainer) {
        // Destroyed objects last until the frame's end, so the container is emptied here and does
        // not go on listing them.
        for (CoreGameUnit* unit : _unitsContainer->AllSpawnedUnits()) {
            if (unit) {
                engine::Object::Destroy(unit->gameObject());
            }
        }
        _unitsContainer->RemoveAllUnits();
    }
}

} // namespace Game::Units
