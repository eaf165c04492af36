#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/math/Rotations.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/FeedbackPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/GamePauseStateHandler.h"
#include "game/battle/flow/types/LevelSignals.h"
#include "game/battle/weapons/adapter/DamageSystemAdapterInstaller.h"
#include "game/battle/weapons/blueprints/BlueprintContainer.h"
#include "game/battle/weapons/blueprints/BlueprintSystemInstaller.h"
#include "game/battle/weapons/blueprints/ProjectileHandler.h"
#include "game/battle/weapons/blueprints/ShootingSystemInstaller.h"
#include "game/battle/weapons/projectiles/Bullet.h"
#include "game/battle/weapons/projectiles/ProjectileBlueprint.h"
#include "game/battle/weapons/projectiles/ProjectileTemplates.h"
#include "game/battle/weapons/stats/StatSystemInstaller.h"
#include "game/core/containers/PKSceneContext.h"
#include "game/core/util/scene/CollisionDetector3D.h"
#include "kit/di/DiContainer.h"
#include "kit/signals/SignalBus.h"
#include "kit/signals/SignalBusInstaller.h"

namespace Game::Weapons::Testing {

// A round of the given class for template builders: body, collider with
// its contact detector, a launch feedback and, for bullets, the hit effects
// and the deflection chance.
template <class TBullet>
void BuildRound(engine::GameObject& root, const std::string& identifier, float deflectionChance, float radius = 0.1f) {
    auto* round = ProjectileTemplates::BuildBody<TBullet>(root, identifier, radius, 0.1f);
    engine::GameObject* effects[3] = {};
    const char* names[3] = {"EnemyHit", "WaterHit", "Launch"};
    for (int i = 0; i < 3; ++i) {
        effects[i] = engine::GameObject::Create(names[i]);
        effects[i]->transform()->SetParent(root.transform(), false);
    }
    if constexpr (std::is_base_of_v<Bullet, TBullet>) {
        round->deflectionChance = deflectionChance;
        round->_enemyHitParticle = effects[0]->AddComponent<engine::ParticleSystem>();
        round->_waterHitParticle = effects[1]->AddComponent<engine::ParticleSystem>();
    }
    round->_launchFeedback = effects[2]->AddComponent<engine::FeedbackPlayer>();
}

// The project container with the blueprint system, the damage adapter and
// the level signals, and a mission container under it with the stat and
// shooting systems and the level pause, registered as the mission context
// (the pool injects what it spawns from it). Add the projectile blueprints
// before Start. Needs a live engine.
class ProjectileMission {
public:
    ProjectileMission() = default;
    ~ProjectileMission() {
        if (mission) {
            Core::PKSceneContext::RemoveContainer(*mission);
        }
    }
    ProjectileMission(const ProjectileMission&) = delete;
    ProjectileMission& operator=(const ProjectileMission&) = delete;

    // A blueprint whose instances copy the template "Test/<identifier>".
    template <class TBullet>
    void AddRound(const std::string& identifier, float muzzleVelocity, uint32_t damage, float deflectionChance,
                  float lifeTime = 2.0f) {
        const std::string name = "Test/" + identifier;
        engine::Engine::Current()->Prefabs().Register(name, [identifier, deflectionChance](engine::GameObject& root) {
            BuildRound<TBullet>(root, identifier, deflectionChance);
        });
        blueprints.push_back(std::make_shared<ProjectileBlueprint>(
            identifier, ProjectileData(false, lifeTime), ProjectileStatData(muzzleVelocity, damage), name));
    }

    void Start() {
        kit::SignalBusInstaller::Install(project);
        auto* system = engine::GameObject::Create("ProjectContext")->AddComponent<BlueprintSystemInstaller>();
        system->blueprintContainer = std::make_shared<BlueprintContainer>(blueprints);
        project.Install(*system);
        project.Install<DamageSystemAdapterInstaller>();
        LevelSignals::DeclareSignals(project);
        project.Start();
        mission = project.CreateSubContainer("Mission");
        engine::GameObject* context = engine::GameObject::Create("SceneContext");
        mission->Install(*context->AddComponent<StatSystemInstaller>());
        mission->Install(*context->AddComponent<ShootingSystemInstaller>());
        mission->BindInterfacesAndSelfTo<GamePauseStateHandler>().AsSingle().NonLazy();
        mission->Start();
        Core::PKSceneContext::InitSceneContext(*mission, Core::SceneContextType::Mission);
        // Made on first use, as the mission's arsenal would; it injects the
        // blueprints, which then spawn.
        mission->Resolve<ProjectileHandler>();
    }

    kit::SignalBus& Bus() { return mission->Resolve<kit::SignalBus>(); }

    ProjectileBlueprint& Blueprint(const std::string& identifier) {
        for (auto& blueprint : blueprints) {
            if (blueprint->Identifier() == identifier) {
                return static_cast<ProjectileBlueprint&>(*blueprint);
            }
        }
        throw std::logic_error("no blueprint " + identifier);
    }

    // A round for the player at `position` looking along `forward`, under
    // `parent` when given, not launched yet.
    ProjectileBase* Spawn(const std::string& identifier, engine::Vector3 position,
                          engine::Vector3 forward = {0.0f, 0.0f, 1.0f}, engine::Transform* parent = nullptr) {
        ProjectileBase* round = Blueprint(identifier).GetInstance(OwnerRef::Named("Player"));
        if (round == nullptr) {
            return nullptr;
        }
        if (parent != nullptr) {
            round->transform()->SetParent(parent);
        }
        round->transform()->SetPosition(position);
        round->transform()->SetRotation(engine::Rotations::LookRotation(forward));
        return round;
    }

    std::vector<std::shared_ptr<IObjectBlueprint>> blueprints;
    kit::DiContainer project{"Project"};
    std::unique_ptr<kit::DiContainer> mission;
};

} // namespace Game::Weapons::Testing
