/*
 * Hands the engine's prefab registry four builder functions, each of which fills a root object
 * with the components of one ability. The three strikes share a path: AddClip puts an animation on
 * the root with the events that time the blow, then AddSequence adds the sequence that uses it and
 * gives it a camera. The charm wave has no clip and is put together from physics parts. The
 * builders capture nothing, so they hold no reference to the engine passed to Register.
 */
#include "game/battle/player/abilities/StrikeTemplates.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PrefabRegistry.h"
#include "engine/scene/Transform.h"
#include "game/battle/flow/camera/VirtualCamera.h"
#include "game/battle/flow/camera/VirtualCameraSetup.h"
#include "game/battle/player/abilities/CharmWave.h"
#include "game/battle/player/abilities/StrikeAbilitySequence.h"
#include "game/battle/units/world/CoreGameUnit.h"
#include "game/core/util/scene/CollisionDetector3D.h"

namespace Game::Player {
namespace {

// The clip that plays when the object is made; `hit` names the sequence's
// blow, and a sequence that joins its target is asked to at FollowAt.
void AddClip(engine::GameObject& root, const char* name, const char* hit, bool follows) {
    engine::AnimationClip* clip = engine::AnimationClip::Create(name, StrikeTemplates::ClipLength);
    // With `follows` set the clip asks for the new position at 1 s and deals the blow at 2 s,
    // which leaves 1.2 s of its 3.2 s to play out.
    if (follows) {
        clip->AddEvent({StrikeTemplates::FollowAt, "OnPositionUpdateRequested"});
    }
    clip->AddEvent({StrikeTemplates::HitAt, hit});
    root.AddComponent<engine::Animation>()->clip = clip;
}

// AddClip must have run on the same root first, since the sequence takes the Animation component
// found there.
template <class Sequence> Sequence* AddSequence(engine::GameObject& root, const std::string& cameraName) {
    auto* sequence = root.AddComponent<Sequence>();
    sequence->animation = root.GetComponent<engine::Animation>();
    VirtualCameraSetup camera;
    camera.followOffset = engine::Vector3(0.0f, 15.0f, -60.0f);
    sequence->sequenceCamera = camera.Create(cameraName, root.transform());
    return sequence;
}

} // namespace

void StrikeTemplates::Register(engine::Engine& engine) {
    engine.Prefabs().Register(std::string(Zeppelin), [](engine::GameObject& root) {
        AddClip(root, "ZeppelinStrike", "OnBombsHit", true);
        AddSequence<ZeppelinAbilitySequence>(root, "ZeppelinCamera");
    });
    engine.Prefabs().Register(std::string(Ramming), [](engine::GameObject& root) {
        AddClip(root, "RammingStrike", "OnNoseCollided", false);
        auto* sequence = AddSequence<RammingAbilitySequence>(root, "RammingCamera");
        engine::GameObject* nose = engine::GameObject::Create("Nose", root.transform());
        // The marker sits 5 units along the root's own z axis, so it moves and turns with the
        // root.
        nose->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 5.0f));
        sequence->noseMarker = nose->transform();
    });
    engine.Prefabs().Register(std::string(RocketBarrage), [](engine::GameObject& root) {
        AddClip(root, "RocketBarrageStrike", "OnRocketCollided", false);
        AddSequence<RocketBarrageSequence>(root, "RocketBarrageCamera");
    });
    engine.Prefabs().Register(std::string(CharmWave), [](engine::GameObject& root) {
        auto* body = root.AddComponent<engine::Rigidbody>();
        // Without this, gravity would pull the wave down as it flies.
        body->SetUseGravity(false);
        auto* reach = root.AddComponent<engine::SphereCollider>();
        reach->SetRadius(WaveRadius);
        reach->SetIsTrigger(true);
        // The qualifier is needed: inside this class plain `CharmWave` means the template's name
        // string, which hides the component type.
        auto* wave = root.AddComponent<Player::CharmWave>();
        wave->rigidBody = body;
        wave->collisionDetector = root.AddComponent<Core::CollisionDetector3D>();
        wave->projectile = root.AddComponent<engine::ParticleSystem>();
        wave->charmedImpact = engine::GameObject::Create("CharmedImpact", root.transform());
        wave->aura = engine::GameObject::Create("CharmAura", root.transform());
    });
}

} // namespace Game::Player
