#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneFwd.h"
#include "engine/scene/Transient.h"
#include "game/battle/flow/MissionSceneSettings.h"
#include "game/battle/flow/types/BattleFlowFwd.h"
#include "game/battle/units/navigation/QuadTree.h"
#include "game/battle/units/world/TreeUnit.h"
#include "game/core/services/quality/QualitySettingType.h"
#include "kit/core/Disposable.h"
#include "kit/di/IInjectable.h"
#include "kit/signals/SignalsFwd.h"
#include "kit/tasks/Task.h"
#include "kit/tasks/TaskGroup.h"

namespace kit::ecs {
class ISystem;
class Systems;
class World;
} // namespace kit::ecs

namespace Game {
class GamePauseStateHandler;
class MissionSceneController;
} // namespace Game

namespace Game::Core {
class ReflectionProbeController;
}

namespace Game::Units {

class LevelConfigLoader;
class UnitsContainer;

// The battle world of the mission scene: for the level being played, the
// entity world, the navigation quadtree, the spawned units and the systems
// that move them. A level load request builds them and answers with
// LevelLoadCompleteSignal; an unload request takes them down. World is null
// between levels; units wait for it before they enter it.
//
// The component's enabled flag is "a level is live": off from creation until
// a load has built everything, and off again from the first step of an
// unload. While the level is paused the systems stand still and enemy ships
// are held in place; they carry on from where they were when it resumes.
//
// A load that fails is logged with its level file, whatever it had built is
// taken down again, and LevelLoadFailedSignal tells the mission flow, which
// would otherwise wait for the completion for ever behind its fade.
class GameBootstrap : public engine::MonoBehaviour, public kit::IInjectable {
public:
    using UnitQuadTree = Navigation::QuadTree<TreeUnit>;
    // Makes one system of a level, on that level's quadtree.
    using SystemFactory = std::function<std::unique_ptr<kit::ecs::ISystem>(UnitQuadTree& quadTree)>;
    // What each level's two system groups are made of, in running order:
    // the gameplay group runs every rendered frame, the physics group every
    // physics step. A new unit system is one more entry here.
    struct LevelSystems {
        std::vector<SystemFactory> Gameplay;
        std::vector<SystemFactory> Physics;
    };

    // The side of the square around the player's starting view that paths
    // keep out of.
    static constexpr float CameraBlockerSize = 87.5f;
    // How far the quadtree reaches past the level's outermost move points.
    static constexpr float MovePointsEdgeOffset = 150.0f;
    static constexpr int QuadTreeMaxDepth = 6;
    static constexpr int QuadTreeMaxPoolSize = 150;
    // Flat ambient light for this long after a level is built, then the sky's.
    static constexpr double AmbientSwitchDelay = 0.2;

    GameBootstrap();
    GameBootstrap(const GameBootstrap& other);
    ~GameBootstrap() override;

    void Inject(kit::DiContainer& container) override;
    void OnInject(UnitsContainer& unitsContainer);

    kit::ecs::World* World() const { return _world->get(); }
    UnitQuadTree* QuadTree() const { return _quadTree->get(); }
    // The level being played (the last one loaded); null before the first.
    LevelRuntimeConfig* CurrentLevelConfig() const { return _runtimeConfig->get(); }
    // The look preset the current level was built with.
    const MissionSceneSettings* SceneSettings() const {
        return _sceneSettings->has_value() ? &**_sceneSettings : nullptr;
    }
    // Units tests give a world without a level.
    void SetWorld(std::unique_ptr<kit::ecs::World> world);

    // Scene data.
    engine::Transform* GameLogicTransform() const;
    void SetGameLogicTransform(engine::Transform* transform);
    void SetTutorialTemplate(engine::GameObject* tutorialTemplate);
    void SetReflectionProbeController(Core::ReflectionProbeController* controller);

    // The systems the next loads build (the movement systems by default).
    LevelSystems& Systems() { return _levelSystems; }
    // The current level's groups; null between levels (the physics group of
    // the last level stays until the next load replaces it).
    kit::ecs::Systems* GameplaySystems() const { return _gameplaySystems->get(); }
    kit::ecs::Systems* PhysicsSystems() const { return _physicsSystems->get(); }
    // What the bootstrap made itself for the level (the tutorial object).
    const std::vector<engine::Ref<engine::GameObject>>& AllSpawned() const { return *_allSpawned; }

    // Which look presets a level gets on this device: Default is the level
    // used while the device-based choice is switched off remotely, and it
    // looks like the top levels.
    static bool IsHighQuality(Core::QualitySettingType quality);

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static LevelSystems MovementSystems();

    void OnLevelLoadRequest(std::shared_ptr<MissionChunkData> chunk);
    kit::Task<> LoadLevel(std::shared_ptr<MissionChunkData> chunk);
    // Steps up to the ambient switch; the caller announces the result.
    kit::Task<> BuildLevel(std::shared_ptr<MissionChunkData> chunk, std::string& levelFileName);
    void BuildQuadTree();
    void BuildSystems();
    void UnloadLevel(bool hasNextChunk);
    void HoldEnemyShips();

    kit::SignalBus* _bus = nullptr;
    LevelConfigLoader* _levelConfigLoader = nullptr;
    MissionSceneController* _sceneController = nullptr;
    GamePauseStateHandler* _pauseStateHandler = nullptr;
    UnitsContainer* _unitsContainer = nullptr;

    engine::Ref<Core::ReflectionProbeController> _reflectionProbeController;
    engine::Ref<engine::Transform> _gameLogicTransform;
    engine::Ref<engine::GameObject> _tutorialTemplate;
    LevelSystems _levelSystems;

    engine::Transient<std::shared_ptr<LevelRuntimeConfig>> _runtimeConfig;
    engine::Transient<std::optional<MissionSceneSettings>> _sceneSettings;
    engine::Transient<std::unique_ptr<kit::ecs::World>> _world;
    engine::Transient<std::unique_ptr<kit::ecs::Systems>> _gameplaySystems;
    engine::Transient<std::unique_ptr<kit::ecs::Systems>> _physicsSystems;
    // The tree holds its items by reference: the blocker outlives the tree
    // it is in (declared first, so destroyed last; replaced after the tree).
    engine::Transient<std::unique_ptr<TreeUnit>> _cameraBlocker;
    engine::Transient<std::unique_ptr<UnitQuadTree>> _quadTree;
    engine::Transient<std::vector<engine::Ref<engine::GameObject>>> _allSpawned;
    engine::Transient<kit::CompositeDisposable> _compositeDisposable;
    engine::Transient<kit::TaskGroup> _loads;
};

} // namespace Game::Units
